/*
 * Builds a grid of icons from the collection table, one tab at a time, and opens the detail panel
 * for the icon that is clicked. `m_tab` tells which rows the grid holds, and `m_isInfoOpen` blocks
 * further clicks until the panel reports back through `CloseButton`, which also saves. The
 * completion marks and the one-time explanation are handled at start.
 */
#include "ui/collection/collection_menu.hpp"

#include "core/save/kelbot_save.hpp"
#include "engine/animation/animator.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/scrollbar.hpp"
#include "ui/collection/collection_item.hpp"
#include "ui/collection/collection_progress.hpp"
#include "ui/collection/library_info.hpp"
#include "ui/home/home_ui.hpp"
#include "ui/kit/screen_helpers.hpp"

namespace kelbot {

using namespace screens;

namespace {

// An enemy row holds 1, which differs from 0 and so passes for the enemy tab, but fails against
// the 1 used for the other.
bool BelongsTo(CollectionMenu::Tab tab, const KelbotCollectionData& row) {
    return row.IsEnemy() != (tab == CollectionMenu::Tab::Enemy ? 0 : 1);
}

}  // namespace

ENGINE_SUBTYPE(Library);
ENGINE_ENUM(CollectionMenu::Tab, None, Enemy, Item);

ENGINE_TYPE(CollectionMenu, Component) {
    type.FIELD(m_animator).FIELD(m_CopyObject).FIELD(m_IconRoot).FIELD(m_CollectionData).READABLE(m_tab);
    type.FIELD(m_InfoMenu).FIELD(m_selectedEnemyTab).FIELD(m_selectedItemTab).FIELD(m_scrollbar);
    type.FIELD(m_selectEnemyComplete).FIELD(m_unSelectEnemyComplete);
    type.FIELD(m_selectPartsComplete).FIELD(m_unSelectPartsComplete);
    type.FIELD(m_explanation_text).FIELD(m_explanation_button).FIELD(m_expYes).FIELD(m_expCanvasGroup);
    type.FIELD(m_homeUI).FIELD(m_collectionTitle).READABLE(m_isInfoOpen);
    type.OPERATION(OnClick_EnemyTab).OPERATION(OnClick_ItemTab);
}

void CollectionMenu::OnStart() {
    // `m_tab` is still `None` by default, so this call gets past the same-tab test and builds the
    // first grid.
    SetupPage(Tab::Enemy);
    m_InfoMenu->Initialize(this);
    m_isInfoOpen = false;
    ShowCompletion();
    ExplainOnce();
    m_explanation_text->text = Word(WordTag::Tag::LIBRARY_TEXT);
    m_explanation_button->text = Word(WordTag::Tag::COMMON_BUTTON_YES);
    m_collectionTitle->text = Word(WordTag::Tag::COLLECTION_TITLE);
}

// The tabs

void CollectionMenu::Choose(Tab tab) {
    // The sound comes before the same-tab test, so it is heard even when the grid stays as it is.
    PlaySE(SoundIndex::SE_SELECT);
    SetupPage(tab);
}

void CollectionMenu::SetupPage(Tab tab) {
    // Stores the new tab and compares the old one in a single step.
    if (std::exchange(m_tab, tab) == tab) return;
    m_scrollbar->SetValue(1);
    // The member is emptied before the loop, so `AddIcon` below starts from an empty list.
    for (const Ref<CollectionItem>& icon : std::exchange(m_ItemList, {})) {
        if (!icon) continue;
        // It lasts until the frame has been drawn, and must not keep its cell for that long.
        icon->GetObject().SetActive(false);
        Destroy(icon->GetObject());
    }
    for (const KelbotCollectionData& row : m_CollectionData->CollectionList) {
        if (BelongsTo(tab, row)) AddIcon(row);
    }
    // The panel needs the tab to choose a layout for entries without a fifth part.
    m_InfoMenu->SetTab(tab);
    ShowTabMarkers();
}

void CollectionMenu::AddIcon(const KelbotCollectionData& row) {
    const Ref<CollectionItem> icon = Instantiate(*m_CopyObject, &m_IconRoot->GetObject()).GetComponent<CollectionItem>();
    if (!icon) return;
    // Attaches the material that `SetIconData` writes to, so it must stay ahead of that call.
    icon->Initialize();
    m_ItemList.push_back(icon);
    icon->SetIconData(row);
    Event<>& click = icon->GetButton()->onClick;
    click.Clear();
    // The row and the icon are captured by value, so a later click does not depend on the
    // references passed in here.
    click.Add(this, [this, row, icon] { OnClick_Info(row, icon); });
}

void CollectionMenu::ShowTabMarkers() {
    m_selectedEnemyTab->SetActive(m_tab == Tab::Enemy);
    m_selectedItemTab->SetActive(m_tab == Tab::Item);
}

void CollectionMenu::ShowCompletion() {
    m_isEnemyComplete = IsTabComplete(Tab::Enemy);
    m_isPartsComplete = IsTabComplete(Tab::Item);
    m_selectEnemyComplete->GetObject().SetActive(m_isEnemyComplete);
    m_unSelectEnemyComplete->GetObject().SetActive(m_isEnemyComplete);
    m_selectPartsComplete->GetObject().SetActive(m_isPartsComplete);
    m_unSelectPartsComplete->GetObject().SetActive(m_isPartsComplete);
}

// Rows of the other tab pass the test unexamined, so only this tab's rows can fail it. A tab with
// no rows counts as complete.
bool CollectionMenu::IsTabComplete(Tab tab) const {
    return std::ranges::all_of(m_CollectionData->CollectionList, [tab](const KelbotCollectionData& row) {
        return !BelongsTo(tab, row) || _IsCompleteData(row);
    });
}

bool CollectionMenu::_IsCompleteData(const KelbotCollectionData& data) {
    return CollectionProgress::Of(data).IsComplete();
}

// The detail panel

void CollectionMenu::OnClick_Info(const KelbotCollectionData& data, Ref<CollectionItem> item) {
    // The flag stays set until the panel closes, so a second click cannot swap the entry under an
    // open panel. Without a home screen, the check of its current page is skipped.
    if (m_isInfoOpen || (m_homeUI && !m_homeUI->IsCollectionMenu())) return;
    m_isInfoOpen = true;
    PlaySE(SoundIndex::SE_OPEN);
    m_InfoMenu->InfoOpen(data, item);
}

void CollectionMenu::CloseButton() {
    // From here on the icons accept clicks again, although `LibraryInfo::InfoClose` triggers its
    // closing animation only after this call.
    m_isInfoOpen = false;
    ShowTabMarkers();
    KelbotSave::Instance()->CollectionSave();
}

// The explanation

void CollectionMenu::ExplainOnce() {
    KelbotSave& save = *KelbotSave::Instance();
    if (save.GameData().FirstCollection() != SaveGameData::CHECK) return;
    // Recorded and saved before the animation starts, so leaving the page halfway does not bring
    // the explanation back.
    save.GameData().SetFirstCollection(SaveGameData::CHECKED);
    save.GameDataSave();
    m_animator->SetTrigger("ExpOpenTrigger");
    Rebind(*m_expYes, this, &CollectionMenu::OnClickExpYes);
}

void CollectionMenu::OnClickExpYes() {
    PlaySE(SoundIndex::SE_DECIDE);
    // During a fade, at an alpha of 0.6 for example, a press only makes the sound.
    if (m_expCanvasGroup->alpha == 1) m_animator->SetTrigger("ExpCloseTrigger");
}

}  // namespace kelbot
