/*
 * Fills the detail panel for one entry, in one of three layouts: a single row of parts, two rows,
 * or a lone item. Reading the parts through `CollectionProgress::See` also clears their new marks,
 * so the progress is collected once per opening and handed on to `Show`. Closing refreshes the
 * grid's icon and then lets the menu save. `Initialize` must run before the first opening.
 */
#include "ui/collection/library_info.hpp"

#include "engine/animation/animator.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "ui/collection/collection_item.hpp"
#include "ui/collection/collection_progress.hpp"
#include "ui/collection/icon_mask.hpp"
#include "ui/collection/library_info_widgets.hpp"
#include "ui/kit/screen_helpers.hpp"

namespace kelbot {

using namespace screens;

namespace {

// Two rows of four cover an entry's eight part ids, so the first and the last four never overlap.
constexpr std::size_t kSlotsInRow = 4;
using RowIds = std::span<const std::string_view, kSlotsInRow>;

/// A part that the item database does not know counts, but gets no slot.
CollectionProgress FillRow(LibraryInfoPartsIcon& row, RowIds partIds) {
    // The same row serves one entry after another, so the icons of the previous one have to go
    // first.
    row.Reset();
    const auto& records = ItemCollectionDatabase::Instance()->records;
    CollectionProgress total;
    for (int slot = 0; slot < std::ssize(partIds); ++slot) {
        // The slot number still advances: with the second id empty, the first and third fill slots
        // 0 and 2.
        if (partIds[slot].empty()) continue;
        // One call per part: a second would find the new mark already cleared and report the part
        // as seen.
        const CollectionProgress part = CollectionProgress::See(partIds[slot]);
        total += part;
        const auto record = std::ranges::find(records, partIds[slot], &ItemCollectionDatabase::Record::itemCollectionId);
        if (record != records.end()) row.SetIcon(slot, *record, part.isNew, part.IsComplete());
    }
    return total;
}

/// A row of the double layout, which is left out when it has no first part.
CollectionProgress FillOrHideRow(LibraryInfoPartsIcon& row, RowIds partIds) {
    const bool used = !partIds.front().empty();
    row.GetObject().SetActive(used);
    // A hidden row adds nothing to the total, so it cannot make the entry incomplete.
    return used ? FillRow(row, partIds) : CollectionProgress();
}

}  // namespace

ENGINE_TYPE(LibraryInfo, Component) {
    type.FIELD(m_animator).FIELD(m_closeButton);
    type.FIELD(m_singleLayout).FIELD(m_singlePartsList).FIELD(m_singleInfotext);
    type.FIELD(m_singleCompleteIcon).FIELD(m_singleCompleteName).FIELD(m_singleNewIcon);
    type.FIELD(m_doubleLayout).FIELD(m_doublePartsList1).FIELD(m_doublePartsList2).FIELD(m_doubleInfotext);
    type.FIELD(m_doubleCompleteIcon).FIELD(m_doubleCompleteName).FIELD(m_doubleNewIcon);
    type.FIELD(m_itemLayout).FIELD(m_itemInfotext);
    type.FIELD(m_itemCompleteIcon).FIELD(m_itemCompleteName).FIELD(m_itemNewIcon);
    type.FIELD(m_material).FIELD(m_canvasGroup);
}

// Gives each picture a mask material of its own, which `Show` relies on, and looks up the question
// text that stands in for unknown names.
void LibraryInfo::Initialize(Ref<CollectionMenu> collectionMenu) {
    m_collectionMenu = collectionMenu;
    for (const Ref<Image>& picture : Pictures()) IconMask::Attach(*picture, m_material);
    for (const auto& row : {m_singlePartsList, m_doublePartsList1, m_doublePartsList2}) row->SetMaterial();
    Rebind(*m_closeButton, this, &LibraryInfo::InfoClose);
    m_questionText = Word(WordTag::Tag::COLLECTION_QUESTION);
}

void LibraryInfo::OnDestroy() {
    for (const Ref<Image>& picture : Pictures()) IconMask::Release(picture);
}

void LibraryInfo::InfoOpen(const KelbotCollectionData& data, Ref<CollectionItem> item) {
    m_animator->SetTrigger("OpenTrigger");
    // The entry and its icon are kept for `InfoClose`, which has to redraw that icon.
    m_selectData = data;
    m_selectItem = item;
    SetupInfo(data);
}

void LibraryInfo::SetupInfo(const KelbotCollectionData& data) {
    const auto partIds = PartIdsOf(data);
    const RowIds firstRow = std::span(partIds).first<kSlotsInRow>();
    // A fifth part decides for two rows whatever the tab is. Otherwise an enemy gets the single
    // row, and an item counts its first part alone.
    if (!data.Parts5().empty()) {
        CollectionProgress progress = FillOrHideRow(*m_doublePartsList1, firstRow);
        progress += FillOrHideRow(*m_doublePartsList2, std::span(partIds).last<kSlotsInRow>());
        Show({*m_doubleLayout, *m_doubleCompleteIcon, *m_doubleCompleteName, *m_doubleInfotext, *m_doubleNewIcon}, data,
             progress);
    } else if (m_tab == CollectionMenu::Tab::Enemy) {
        Show({*m_singleLayout, *m_singleCompleteIcon, *m_singleCompleteName, *m_singleInfotext, *m_singleNewIcon}, data,
             FillRow(*m_singlePartsList, firstRow));
    } else {
        Show({*m_itemLayout, *m_itemCompleteIcon, *m_itemCompleteName, *m_itemInfotext, *m_itemNewIcon}, data,
             CollectionProgress::See(data.Parts1()));
    }
}

void LibraryInfo::Show(const Layout& layout, const KelbotCollectionData& data, const CollectionProgress& progress) {
    // Compares addresses, so the layout passed in is switched on and the other two off.
    for (SceneObject* root : {m_singleLayout, m_doubleLayout, m_itemLayout}) root->SetActive(root == &layout.root);
    const bool complete = progress.IsComplete();
    layout.picture.sprite = data.Texture();
    IconMask::Set(layout.picture, !complete);
    layout.newIcon.GetObject().SetActive(progress.isNew);
    // With 3 of 4 parts collected, the panel shows the question text, the hint and a masked
    // picture; the fourth brings the real name, the info text and the plain picture.
    layout.name.text = complete ? Word(data.Name()) : m_questionText;
    layout.text.SetMessage(Word(complete ? data.Info() : data.Hint()));
}

void LibraryInfo::InfoClose() {
    PlaySE(SoundIndex::SE_CROSS_BUTTON);
    // Until the panel is fully opaque a press only makes the sound, so closing cannot cut into the
    // opening.
    if (m_canvasGroup->alpha != 1) return;
    // Opening the panel cleared the new marks in memory, so drawing the icon again takes its mark
    // away too.
    if (m_selectItem) m_selectItem->SetIconData(m_selectData);
    m_collectionMenu->CloseButton();
    m_animator->SetTrigger("CloseTrigger");
}

}  // namespace kelbot
