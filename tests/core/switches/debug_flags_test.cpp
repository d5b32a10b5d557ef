/*
 * Shows the debug switches on a page and works them by simulated touches, found through the labels
 * on screen. Each touch goes through the driver, the panel and the flags, so the tests read the
 * resulting values rather than setting them.
 */
#include "core/switches/debug_flags.hpp"

#include "engine/panels/panel.hpp"
#include "play/driver/driver.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

class SwitchPage : public Component {
    void OnPanel() override {
        DebugFlags::Instance()->OnGUIExpandable();
        // Drawing the rows must leave the panel colour as it was.
        EXPECT_EQ(Panel::Current().color, Color::White);
    }
};

class SwitchBoard : public GameTest {
protected:
    SwitchBoard() {
        Screen::SetSize(1280, 1000);
        SceneObject::Create().AddComponent<SwitchPage>();
        // The labels can be found only after the page has been drawn.
        Frames(3);
    }

    /// Touches the row with that label, `x` pixels to the right of the label.
    void Touch(const char* phase, const char* row, float x) {
        const Rect label = Panel::FindOnScreen(row).value();
        // Panels measure y from the top and touches from the bottom: at height 1000, a label
        // centred at 100 is touched at 900.
        driver.Play(
            Format("touch 0 {0} {1} {2}\nwait 0.05", phase, label.Max().x + x, Screen::Height() - label.Center().y));
    }

    drive::Driver driver{runtime};
    DebugFlags& flags = *DebugFlags::Instance();
};

TEST_F(SwitchBoard, ARowChangesItsOwnSwitchUntilReset) {
    Touch("down", "Spawn Enemy", 120);
    Touch("up", "Spawn Enemy", 120);
    EXPECT_EQ(flags.spawnEnemy(), Permission::Disallow);
    EXPECT_EQ(flags.spawnDust(), Permission::Allow);

    flags.skin = MakeAsset<GUISkin>();
    DebugFlags::Reset();
    // Fetched anew, because flags was bound before the reset.
    EXPECT_EQ(DebugFlags::Instance()->spawnEnemy(), Permission::Allow);
    EXPECT_FALSE(DebugFlags::Instance()->skin);

    EXPECT_GE(Panel::FindOnScreen("Debug Flags")->Min().y, Panel::FindOnScreen("Spawn Dust")->Max().y);
    driver.Play("tap \"Debug Flags\"\nwait 0.1");
    EXPECT_FALSE(Panel::FindOnScreen("Spawn Enemy"));
}

TEST_F(SwitchBoard, TheSliderTakesTheNearestWholeNumber) {
    Touch("down", "Davoz Spawn Type", 20);
    EXPECT_EQ(flags.davozSpawnType(), 0);
    // The finger is still down, so this drags the slider; far to the right it stops at 1.
    Touch("move", "Davoz Spawn Type", 1000);
    EXPECT_EQ(flags.davozSpawnType(), 1);
    Touch("move", "Davoz Spawn Type", 20);
    Touch("up", "Davoz Spawn Type", 20);
    EXPECT_EQ(flags.davozSpawnType(), 0);
}

}  // namespace
}  // namespace kelbot
