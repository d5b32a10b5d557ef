/*
 * Draws a panel for viewing and changing the debug flags. `OnGUIExpandable` shows a header toggle
 * and, when it is open, calls `OnGUI`, which sets up skin and colours and then has `OnGUIMain`
 * draw the rows. Each row is given the current value and returns the one to store, so the flags
 * themselves hold the state between passes.
 */
#include "core/switches/debug_flags.hpp"

#include "core/switches/debug_flags_gui.hpp"
#include "engine/panels/panel_layout.hpp"

namespace kelbot {
namespace {

// The index of the chosen button is cast straight to `Permission`, so the labels must stand in the
// numeric order of the enum.
Permission PermissionRow(const std::string& label, Permission value) {
    return static_cast<Permission>(
        DebugFlagsGUI::BinarySelectionGrid(label, static_cast<int>(value), "Allow", "Disallow"));
}

int NumberRow(const std::string& label, int value) {
    return DebugFlagsGUI::StringInt(label, ToText(value), 0, std::numeric_limits<int>::max());
}

}  // namespace

ENGINE_ENUM(Permission, Allow, Disallow);

void DebugFlags::OnGUIExpandable() {
    // Falls back to the panel's own button style when no skin is set.
    const GUIStyle& style = skin ? skin->button : Panel::Skin().button;
    PanelLayout::BeginVertical();
    expand = PanelLayout::Toggle(expand, "Debug Flags", style, GUILayoutOption::ExpandWidth(false));
    // Uses the toggle's new value, so the rows appear or vanish in the same pass. The vertical
    // group is closed in both cases.
    if (expand) OnGUI();
    PanelLayout::EndVertical();
}

void DebugFlags::OnGUI() {
    // Must be declared before the settings are changed below and live until the method returns,
    // since it covers the whole drawing.
    const Panel::SettingsScope restoreSettings;
    Panel::Settings& settings = Panel::Current();
    if (skin) settings.skin = skin;
    settings.color = {0.8f, 0.8f, 0.8f, 1};
    settings.backgroundColor = settings.contentColor = Color::White;

    PanelLayout::BeginVertical(Panel::Skin().window);
    OnGUIMain();
    PanelLayout::EndVertical();
}

void DebugFlags::OnGUIMain() {
    // The plain buttons are wired to nothing, so that a stray tap cannot cost a save.
    DebugFlags& flags = *Instance();
    // The setter runs on every pass, even when nothing was changed, so it has to cope with being
    // given the value it already holds.
    flags.SetSpawnDust(PermissionRow("Spawn Dust", flags.spawnDust()));
    flags.SetSpawnEnemy(PermissionRow("Spawn Enemy", flags.spawnEnemy()));
    flags.SetSpawnStageGimmick(PermissionRow("Spawn Stage Gimmick", flags.spawnStageGimmick()));
    flags.SetDodazInfinityJump(PermissionRow("Dodaz Infinity Jump", flags.dodazInfinityJump()));
    flags.SetDodazSuperHeal(PermissionRow("Dodaz Super Heal", flags.dodazSuperHeal()));
    flags.SetDavozSuperHeal(PermissionRow("Davoz Super Heal", flags.davozSuperHeal()));
    flags.SetDavozSpawnTypeOverride(PermissionRow("Davoz Spawn Type Override", flags.davozSpawnTypeOverride()));
    // The limits 0 and 1 leave just two types to choose from.
    flags.SetDavozSpawnType(DebugFlagsGUI::IntSlider("Davoz Spawn Type", flags.davozSpawnType(), 0, 1));

    PanelLayout::Button("セーブデータ削除");
    flags.SetStageUnlock(PermissionRow("Stage Unlock", flags.StageUnlock()));
    flags.SetTutorialDebug(PermissionRow("Tutorial Debug", flags.TutorialDebug()));

    flags.SetGoal(NumberRow("Goal", flags.Goal()));
    flags.SetTotalDust(NumberRow("Total Dust", flags.TotalDust()));
    flags.SetPartsNum(NumberRow("Parts Num", flags.PartsNum()));
    flags.SetRankS(NumberRow("Rank S", flags.RankS()));
    PanelLayout::Button("実績情報更新");
    PanelLayout::Button("実績情報削除");
    PanelLayout::Button("パーツ全部取る");
    PanelLayout::Button("パーツ全部失う");

    flags.SetAdsLifeplus(PermissionRow("Ads Lifeplus", flags.adsLifeplus()));
    flags.SetAdsTimeplus(PermissionRow("Ads Timeplus", flags.adsTimeplus()));
    flags.SetAdsBomb(PermissionRow("Ads Bomb", flags.adsBomb()));
    PanelLayout::Button("ads");
    flags.SetTimeInfinity(PermissionRow("Time Infinity", flags.timeInfinity()));
}

}  // namespace kelbot
