/*
 * Draws immediate-mode panels through a hook and checks where controls land and how they answer
 * input. ShowPanel runs the hook at once and later frames run it again, so state such as slider
 * level, text or scroll position lives in locals captured by reference, which the hook feeds back
 * in each time.
 */
#include "engine/widgets/button.hpp"
#include "support/widget_test.hpp"

using namespace engine;

namespace {

using Panels = WidgetTest;
using Option = GUILayoutOption;

TEST_F(Panels, GroupsShareTheirRoomUnderAScale) {
    ShowPanel([] {
        Panel::Current().scale = 2;
        PanelLayout::BeginVertical({Option::MaxWidth(400), Option::Height(300)});
        PanelLayout::FlexibleSpace();
        PanelLayout::BeginHorizontal();
        PanelLayout::Label("fixed", {Option::Width(150), Option::Height(30)});
        PanelLayout::Space(6);
        PanelLayout::Button("rest", Option::Height(30));
        PanelLayout::EndHorizontal();
        PanelLayout::EndVertical();
    });
    // The group is 300 * 2 = 600 pixels high, so its bottom is at 1080 - 600 = 480, where the
    // flexible space pushes the row.
    EXPECT_THAT(Control("fixed"), IsAt(Rect(0, 480, 300, 60)));
    // The button fills the row up to 400 * 2 = 800. The gap of 28 pixels is 14 units, of which
    // Space gives 6.
    EXPECT_THAT(Control("rest"), IsAt(Rect(328, 480, 472, 60)));
}

TEST_F(Panels, ControlsAnswerAndKeepThePressFromTheWidgetsBelow) {
    LoadWidgets("- {name: Below, components: [Image, Button]}");
    int below = 0, clicks = 0, repeats = 0, changes = 0;
    float level = 0;
    Rect slider;
    Get<Button>("Below").onClick.Add([&] { ++below; });
    ShowPanel([&] {
        clicks += PanelLayout::Button("once");
        repeats += PanelLayout::RepeatButton("often");
        // Cleared just before the slider, so that only the slider's own change is counted.
        Panel::Current().changed = false;
        level = PanelLayout::HorizontalSlider(level, 0, 100);
        changes += Panel::Current().changed;
        slider = PanelLayout::LastRect();
    });

    TapControl("once");
    Press(Control("often").Center());
    Frames(4);
    Lift(Control("often").Center());
    // LastRect counts y from the top and Tap from the bottom, hence the flip.
    Tap({slider.Center().x, 1080 - slider.Center().y});
    EXPECT_EQ(std::tuple(clicks, repeats, changes, below), std::tuple(1, 5, 1, 0));
    EXPECT_NEAR(level, 50, 0.01f);

    // Clear of the controls, so this press does reach the widget below.
    Tap({1000, 100});
    EXPECT_EQ(below, 1);
}

TEST_F(Panels, ATextFieldTakesTyping) {
    std::string text = "12";
    ShowPanel([&] { text = PanelLayout::TextField(text); });
    TapControl("12");
    // Takes the 2, which shows that the tap left the caret at the end.
    InputFeed::PressKey(Key::Backspace);
    InputFeed::ReleaseKey(Key::Backspace);
    Frames(2);
    InputFeed::TypeText("あ7");
    Frames(2);
    EXPECT_EQ(text, "1あ7");
}

TEST_F(Panels, AScrollViewTakesTheRoomThatIsLeftAndScrollsToItsEnd) {
    Vector2 position;
    ShowPanel([&] {
        PanelLayout::BeginVertical();
        position = PanelLayout::BeginScrollView(position);
        for (int i = 0; i < 100; ++i) PanelLayout::Label(Format("row {0}", i));
        PanelLayout::EndScrollView();
        PanelLayout::Button("foot");
        PanelLayout::EndVertical();
    });
    EXPECT_NEAR(Control("foot").y, 0, 0.01f);
    EXPECT_FALSE(Panel::FindOnScreen("row 99"));

    InputFeed::MovePointer(Pointer::kMouse, Control("row 3").Center());
    // Far more than 100 rows need, so the position has to stop at the end of the content.
    InputFeed::TurnWheel(-500);
    Frames(2);
    EXPECT_FALSE(Panel::FindOnScreen("row 0"));
    EXPECT_NEAR(Control("row 99").y, Control("foot").YMax() + 4, 0.1f);
}

TEST_F(Panels, AHookThatFailsHalfWayLeavesTheNextFrameSound) {
    ExpectError("has not begun");
    bool broken = true;
    ShowPanel([&] {
        PanelLayout::BeginScrollView({});
        // Closes a group that was not opened while the scroll view is still open; the next frame
        // must not inherit that open view.
        if (broken) PanelLayout::EndHorizontal();
        PanelLayout::Label("whole");
        PanelLayout::EndScrollView();
    });
    broken = false;
    Frames(3);
    EXPECT_TRUE(Panel::FindOnScreen("whole"));
}

}  // namespace
