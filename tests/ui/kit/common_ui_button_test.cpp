/*
 * Checks which touches a button counts as clicks and how its face moves under them. Make loads a
 * layout whose object must be called Button and adds a listener that counts the clicks.
 */
#include "ui/kit/common_ui_button.hpp"

#include "engine/animation/animator.hpp"
#include "support/widget_test.hpp"

using namespace kelbot;

namespace {

class AnimatedButton : public WidgetTest {
protected:
    CommonUIButton& Make(const std::string& yaml = "- use: UI/Kit/Button") {
        LoadWidgets(yaml);
        CommonUIButton& button = Get<CommonUIButton>("Button");
        button.GetAction().Add([this] { ++clicks; });
        return button;
    }
    float FaceHeight() { return Find("Face").GetTransform().LocalScale().y; }

    static constexpr Vector2 kOn{960, 540}, kOff{10, 10};
    int clicks = 0;
};

TEST_F(AnimatedButton, ClicksOnlyWhenAPressEndsOnItWhileItIsEnabled) {
    CommonUIButton& button = Make("- {name: Button, components: [RectTransform, Image, CommonUIButton]}");
    Tap(kOn);
    EXPECT_EQ(clicks, 1);

    Press(kOn);
    Move(kOff);
    // Moving off gave up the press, so lifting over the button again does not click.
    Lift(kOn);
    Press(kOn);
    button.DisableButton();
    Lift(kOn);
    Tap(kOn);
    EXPECT_EQ(clicks, 1);

    button.EnableButton();
    // This listener destroys the button in the middle of its own click; the counter added earlier
    // still gets its turn, which makes 2.
    button.GetAction().Add([&] {
        button.GetAction().Clear();
        DestroyImmediate(button.GetObject());
    });
    Tap(kOn);
    EXPECT_EQ(clicks, 2);
}

TEST_F(AnimatedButton, ShowsEveryPressAndRecoversWhileTheGameIsPaused) {
    Make();
    Time::SetScale(0);
    // Four presses with one lifted outside make 3 clicks. Only two frames pass between a lift and
    // the next press.
    for (const Vector2 liftAt : {kOn, kOn, kOff, kOn}) {
        Press(kOn);
        Frames(6);
        EXPECT_LT(FaceHeight(), 0.95f);
        Lift(liftAt);
        Frames(2);
    }
    Frames(30);
    EXPECT_EQ(FaceHeight(), 1);
    EXPECT_EQ(clicks, 3);
}

}  // namespace
