/*
 * Draws the pages that change values while the game runs: debug flags, console scale, item counts,
 * screen resolution and sound volumes. A page draws its controls anew on each call and writes to
 * the shared object behind them when a control reports a press or a new value. Of these pages,
 * only the volume page calls for a save itself.
 */
#include "debug/console/setting_pages.hpp"

#include "core/save/kelbot_save.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/switches/debug_flags.hpp"
#include "core/tables/item_collection_database.hpp"
#include "debug/tools/test_tools.hpp"
#include "util/gui/gui_layout_ex.hpp"

namespace kelbot {
namespace {

constexpr float scrollBarWidth = 24;

void DrawVolume(const char* caption, int& level) {
    PanelLayout::Label(caption + ToText(level));
    // The slider works in fractions while the level is a whole number from 0 to 100, so 49.6 is
    // stored as 50. The write goes through the reference straight into the sound manager.
    level = Math::RoundToInt(PanelLayout::HorizontalSlider(static_cast<float>(level), 0, 100));
}

}  // namespace

ENGINE_SUBTYPE(RuntimeDebugSubConsoleDebugFlags);
ENGINE_SUBTYPE(RuntimeDebugSubConsoleGUI);
ENGINE_SUBTYPE(RuntimeDebugSubConsoleItemCollection);
ENGINE_SUBTYPE(RuntimeDebugSubConsoleSoundManager);
ENGINE_TYPE(RuntimeDebugSubConsoleScreenResolution::Selection) { type.FIELD(name).FIELD(resolution); }
ENGINE_TYPE(RuntimeDebugSubConsoleScreenResolution, RuntimeDebugSubConsoleBase) { type.FIELD(selections); }

void RuntimeDebugSubConsoleDebugFlags::OnSubGUI() {
    // Handed over before each draw, so the flags look like the rest of the console even after its
    // skin changes.
    DebugFlags::Instance()->skin = mainConsoleGUI->console->skin;
    DebugFlags::Instance()->OnGUI();
    PanelLayout::Space(20);
    if (PanelLayout::Button("Reset")) DebugFlags::Reset();
}

void RuntimeDebugSubConsoleGUI::OnSubGUI() {
    PanelLayout::Label("Scaling");
    const float chosen = GUILayoutEx::StepButtonAndRepeatButtonSlider(scaling, 1, 4, 0.01f, "{0:0.00}");
    // Rounds to two decimals, so 1.4968 becomes 149.68, then 150, then 1.5. The page's copy and
    // the host's scale are set together; otherwise the next draw would compare against an outdated
    // value.
    if (chosen != scaling) mainConsoleGUI->scaling = scaling = Math::Round(chosen * 100) / 100;
}

const GUIContent& RuntimeDebugSubConsoleItemCollection::TryGetContent(const std::string& text) {
    // Builds a label on first use and reuses it until the page is left. References into a map
    // survive later insertions, which lets one call take several of them as arguments.
    return cachedContents.try_emplace(text, text).first->second;
}

void RuntimeDebugSubConsoleItemCollection::OnSubGUI() {
    // The view's width is known only after it has been drawn, so the columns use the width from
    // the previous call. The very first call lays them out from the starting value of 1.
    const GUILayoutOption half = GUILayoutOption::Width(lastScrollViewWidth / 2);
    scrollPosition = PanelLayout::BeginScrollView(scrollPosition);
    PanelLayout::BeginHorizontal();
    PanelLayout::Label(TryGetContent("Item Collection ID List"), half);
    foldoutItemCollectionIdList = GUILayoutEx::BinarySelectionGrid(foldoutItemCollectionIdList, TryGetContent("Hide"),
                                                                   TryGetContent("Show"), false, half);
    PanelLayout::EndHorizontal();
    if (foldoutItemCollectionIdList) {
        for (const std::string& id : ItemCollectionDatabase::Instance()->ItemCollectionIdList()) DrawRecord(id);
    }
    if (PanelLayout::Button(TryGetContent("RESET ALL"))) KelbotSave::Instance()->ItemCollectionData().ResetAllRecords();
    PanelLayout::EndScrollView();
    // Read right after the view is closed, so that the last rectangle is the view's own. A view
    // 424 wide leaves 400 beside the scroll bar, and each column gets 200.
    lastScrollViewWidth = PanelLayout::LastRect().width - scrollBarWidth;
}

void RuntimeDebugSubConsoleItemCollection::DrawRecord(const std::string& id) {
    SaveItemCollectionData& save = KelbotSave::Instance()->ItemCollectionData();
    // Listing an id is enough to create its record if there was none.
    const auto record = save.GetOrCreateRecord(id);
    PanelLayout::BeginHorizontal();
    PanelLayout::Label(TryGetContent("ID:" + id));
    PanelLayout::Label(TryGetContent(Format("収集数:{0}", record->collected)));
    PanelLayout::EndHorizontal();

    PanelLayout::BeginHorizontal();
    for (const auto& [face, step] : {std::pair{"+", 1}, std::pair{"-", -1}}) {
        if (!PanelLayout::Button(TryGetContent(face))) continue;
        // The count's label has already been drawn above, so the new number appears with the next
        // call.
        record->collected += step;
        save.SetRecord(record);
    }
    PanelLayout::EndHorizontal();
}

void RuntimeDebugSubConsoleScreenResolution::OnSubGUI() {
    for (const auto& [name, size] : selections) {
        if (PanelLayout::Button(name + Format(" {0}x{1}", size.x, size.y))) {
            StandaloneScreenResolution::Change(size.x, size.y);
        }
    }
}

void RuntimeDebugSubConsoleSoundManager::OnSubGUI() {
    SoundManager& sound = *SoundManager::Instance();
    // Cleared so that only the two sliders below can set it. A change made by an earlier control
    // would otherwise count as a change of volume and cause a save.
    const bool changedBefore = std::exchange(Panel::Current().changed, false);
    DrawVolume("音量：BGM - ", sound.MusicVolumeLevel);
    DrawVolume("音量：効果音 - ", sound.SfxVolumeLevel);
    // Reads whether a slider moved and in the same step puts back the value from before, so
    // controls drawn later find the flag as this page found it.
    if (!std::exchange(Panel::Current().changed, changedBefore)) return;

    KelbotSave& save = *KelbotSave::Instance();
    save.SystemData().SetBgmVolumeLevel(sound.MusicVolumeLevel);
    save.SystemData().SetSfxVolumeLevel(sound.SfxVolumeLevel);
    save.AllSave();
}

}  // namespace kelbot
