/*
 * Feeds raw touches and keys to the controls and checks what the input manager, sticks and buttons
 * make of them. Press(), Drag() and Lift() post one pointer event and then run a frame, so the
 * controls have dealt with it when they return. Positions are in screen pixels, and OnScreen()
 * gives the present one of a control, so it has to be asked again after the screen changes. The
 * playground scene, loaded anew for each test, supplies the manager and the controls.
 */
#include "engine/input/input.hpp"
#include "character/character_test.hpp"
#include "character/controls/common_button.hpp"
#include "character/controls/common_joy_stick.hpp"
#include "character/controls/qf_carousel.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace kelbot {
namespace {

using QFInput::ButtonStates;
using QFInput::StateOf;

class InputTest : public CharacterTest {
protected:
    /// World units of the UI camera, in pixels.
    static constexpr float Unit = 72;

    void SetUp() override { LoadPlayground(); }
    KelbotInputManager& Manager() { return Get<KelbotInputManager>("Input"); }
    Vector2 OnScreen(std::string_view path) { return Get<RectTransform>(path).LocalToScreen({}); }
    void Press(int finger, Vector2 at) {
        InputFeed::PressPointer(finger, at);
        Frames();
    }
    void Drag(int finger, Vector2 to) {
        InputFeed::MovePointer(finger, to);
        Frames();
    }
    void Lift(int finger) {
        InputFeed::ReleasePointer(finger, {});
        Frames();
    }
};

TEST_F(InputTest, SticksBecomeWalkingPacesAndAThrowDirection) {
    for (const auto& [tilt, pace] : {std::pair{0.2f, 0.75f}, {0.5f, 1}, {-0.1f, -0.75f}, {-0.31f, -1}, {0, 0}}) {
        Manager().SetMovement({tilt, 0.4f});
        // Sideways tilt has just two paces: 0.2 still gives 0.75 and 0.31 gives the full 1,
        // whatever the sign. The vertical 0.4 passes unchanged.
        EXPECT_THAT(Manager().PrimaryMovement(), IsNear(pace, 0.4f));
    }
    Manager().SetThrow({0.3f, 0.4f});
    // (0.3, 0.4) has length 0.5 and is stretched to length 1. The shorter tilt of 0.15 falls in a
    // dead zone and gives no throw.
    EXPECT_THAT(Manager().ThrowVector, IsNear(0.6f, 0.8f));
    Manager().SetThrow({0.15f, 0});
    EXPECT_THAT(Manager().ThrowVector, IsNear(0, 0));
}

TEST_F(InputTest, TheGateStopsJumpButNotActionAndRestartReleases) {
    Manager().SetIsActiveInput(false);
    Press(0, OnScreen("btn_Jump"));
    Press(1, OnScreen("btn_Action"));
    EXPECT_EQ(StateOf(Manager().JumpButton), ButtonStates::Off);
    EXPECT_EQ(StateOf(Manager().PickupKelbotButton), ButtonStates::ButtonPressed);
    Manager().Restart();
    // A restart passes through ButtonUp for one frame, so code waiting for a release still gets
    // it.
    EXPECT_EQ(StateOf(Manager().PickupKelbotButton), ButtonStates::ButtonUp);
    Frames();
    EXPECT_EQ(StateOf(Manager().PickupKelbotButton), ButtonStates::Off);
}

TEST_F(InputTest, AKeyLetGoBehindTheGateDoesNotStayPressed) {
    InputFeed::PressKey(Key::D);
    Frames(2);
    Manager().SetIsActiveInput(false);
    InputFeed::ReleaseKey(Key::D);
    Frames(2);
    // With the gate closed the release goes unnoticed. Reopening has to look at the real key,
    // since no further event for it will come.
    EXPECT_EQ(StateOf(Manager().HorizontalRightButton), ButtonStates::ButtonPressed);
    Manager().SetIsActiveInput(true);
    Frames();
    EXPECT_EQ(StateOf(Manager().HorizontalRightButton), ButtonStates::Off);
}

TEST_F(InputTest, RebuildingTheButtonsEmptiesOldReferences) {
    const Ref<QFInput::IMButton> old = Manager().JumpButton;
    Manager().controlType = KelbotInputManager::ControlType::TypeB;
    Manager().InitializeMainGame();
    // The rebuild does away with the former button objects, and a Ref to one of them turns empty
    // instead of dangling.
    EXPECT_FALSE(old);
    EXPECT_FALSE(Manager().VerticalUpButton);
    EXPECT_EQ(Manager().JumpButton->ButtonID, "Player1_Jump_TypeB");

    auto& unstarted = SceneObject::Create("Early").AddComponent<KelbotInputManager>();
    // No frame has run since it was created, so it has not started and has no button list to fill.
    // The call logs that and leaves the button empty.
    unstarted.InitializeButtons();
    EXPECT_EQ(Logged(" ERROR! : ButtonList not found   Early"), 1);
    EXPECT_FALSE(unstarted.JumpButton);
}

TEST_F(InputTest, AFloatingStickCentresOnItsFingerAndIgnoresASecond) {
    const Vector2 rest = OnScreen("JoystickKnob");
    const Vector2 start{500, 300};
    Vector2 value;
    const ListenerId listener = Get<CommonJoyStick>("JoystickKnob").JoystickValue.Add([&](Vector2 v) { value = v; });
    Press(0, start);
    EXPECT_THAT(OnScreen("JoystickBase"), IsNear(500, 300, 0.1f));
    Drag(0, start + Vector2(0.75f * Unit, 0));
    EXPECT_THAT(value, IsNear(0.5f, 0));

    Press(1, {100, 100});
    Drag(1, {50, 100});
    Lift(1);
    Drag(0, start + Vector2(3 * Unit, 0));
    // The second finger's events leave the value alone. At 216 pixels the first finger reads 1 and
    // no more, and the knob is drawn only 72 from the centre.
    EXPECT_THAT(value, IsNear(1, 0));
    EXPECT_THAT(OnScreen("JoystickKnob/Knob"), IsNear(500 + Unit, 300, 0.1f));

    Lift(0);
    EXPECT_THAT(value, IsNear(0, 0));
    for (const char* part : {"JoystickBase", "JoystickKnob/Knob"})
        EXPECT_THAT(OnScreen(part), IsNear(rest.x, rest.y, 0.1f));
    // The listener writes to a local variable, so it has to go before that variable does.
    Get<CommonJoyStick>("JoystickKnob").JoystickValue.Remove(listener);
}

TEST_F(InputTest, AFixedStickLetsGoAfterATapAndAimsTrueAfterAResize) {
    CommonJoyStick& stick = Get<CommonJoyStick>("RightJoystickKnob");
    Press(0, OnScreen("RightJoystickKnob"));
    EXPECT_TRUE(stick.IsTouch());
    Lift(0);
    EXPECT_FALSE(stick.IsTouch());

    Screen::SetSize(1680, 720);
    Frames();
    const Vector2 centre = OnScreen("RightJoystickBase");
    Press(0, centre);
    Drag(0, centre + Vector2(-30, 40));
    // (-30, 40) is 50 pixels long, which gives (-0.6, 0.8). A centre kept from before the resize
    // would bend the direction.
    EXPECT_THAT(Manager().ThrowVector, IsNear(-0.6f, 0.8f, 0.01f));
    Manager().ApplicationPauseJoyStick();
    Frames();
    EXPECT_THAT(Manager().ThrowVector, IsNear(0, 0));
    EXPECT_THAT(OnScreen("RightJoystickKnob"), IsNear(centre.x, centre.y, 0.1f));
}

TEST_F(InputTest, ControlsHiddenUnderAFingerLetGo) {
    Press(0, {300, 200});
    Drag(0, {400, 200});
    Press(1, OnScreen("btn_Action"));
    Find("TouchControls").SetActive(false);
    // No finger is lifted here; hiding the controls has to clear the stick and the button by
    // itself.
    Frames();
    EXPECT_THAT(Manager().PrimaryMovement(), IsNear(0, 0));
    EXPECT_EQ(StateOf(Manager().PickupKelbotButton), ButtonStates::Off);
    // Whatever faded it meanwhile, it comes back at the opacity that its set-up found.
    Get<CanvasGroup>("JoystickKnob").alpha = 0.2f;
    Find("TouchControls").SetActive(true);
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("JoystickKnob").alpha, 0.9f);
    // A fade left over from before would change the opacity during these frames.
    Frames(3);
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("JoystickKnob").alpha, 0.9f);
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("JoystickKnob/Knob").alpha, 0.9f);
}

TEST_F(InputTest, AStickWithNoCameraKeepsItsLookAndIgnoresTouches) {
    DestroyImmediate(Find("KelbotUICamera"));
    Load("objects: [{components: [RectTransform, Canvas], children: [use: UI/Controls/TouchControls]}]");
    Frames(3);
    Find("RightJoystickKnob").SetActive(false);
    Find("RightJoystickKnob").SetActive(true);
    Press(0, OnScreen("RightJoystickKnob"));
    EXPECT_FALSE(Get<CommonJoyStick>("RightJoystickKnob").IsTouch());
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("RightJoystickKnob").alpha, 0.9f);
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("RightJoystickKnob/Knob").alpha, 0.9f);
}

TEST_F(InputTest, AButtonBuffersAndDelaysItsPressesExceptInAPause) {
    CommonButton& button = Get<CommonButton>("btn_Jump");
    button.BufferDuration = 0.5f;
    button.PressedFirstTimeDelay = 0.2f;
    int presses = 0;
    button.ButtonPressedFirstTime.Add([&] { ++presses; });
    // The second tap falls inside the 0.5 second buffer and is dropped, and the first is reported
    // only after its delay of 0.2.
    for (int tap = 0; tap < 2; ++tap) {
        Press(0, OnScreen("btn_Jump"));
        Lift(0);
    }
    EXPECT_EQ(presses, 0);
    Wait(0.6);
    EXPECT_EQ(presses, 1);
    Time::SetScale(0);
    Press(0, OnScreen("btn_Jump"));
    // Game time stands still in a pause, so waiting out the delay would hold the press back until
    // the pause ends.
    EXPECT_EQ(presses, 2);
}

TEST_F(InputTest, ACarouselCentresItsCurrentItemAndStopsAtTheEnd) {
    LoadYard("- {name: Row, components: [RectTransform, QFCarousel: {Spacing: 100}], children: [name: A, name: B]}");
    for (int i = 0; i < 3; ++i) Get<QFCarousel>("Row").MoveRight();
    // Two items allow one move, so the others change nothing. Places are counted from the current
    // item, which puts A at (0 - 1) * 100.
    EXPECT_THAT(Get<RectTransform>("A").AnchoredPosition(), IsNear(-100, 0));
    EXPECT_THAT(Get<RectTransform>("B").AnchoredPosition(), IsNear(0, 0));
}

}  // namespace
}  // namespace kelbot
