/*
 * Checks how pointer input reaches widgets: which graphic a point hits, which handler hears the
 * events, and how buttons, sliders and scroll views respond. Each test builds a small tree from
 * text, feeds it touches and compares what happened. The spies append a word per event to one
 * string, so a single comparison covers both the events and their order, and reading it through
 * `Heard` empties it for the next check. The screen's centre is (960, 540), and y grows upwards.
 */
#include "engine/widgets/pointer_events.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/scrollbar.hpp"
#include "engine/widgets/slider.hpp"
#include "support/widget_test.hpp"

using namespace engine;

namespace {

struct PressSpy : Component, IPointerHandler {
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }

    std::string heard;
};
ENGINE_SUBTYPE(PressSpy);

// Writes into the same string as the press events, so the order between the two kinds shows.
// `Heard` asks for a PressSpy and finds this one too.
struct DragSpy : PressSpy, IDragHandler {
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
};
ENGINE_SUBTYPE(DragSpy);

class Pointers : public WidgetTest {
protected:
    std::string Heard(std::string_view path) { return std::exchange(Get<PressSpy>(path).heard, ""); }
    static std::string Hit(Vector2 point = {960, 540}) {
        const Graphic* hit = PointerEvents::HitTest(point);
        return hit ? hit->GetObject().Name() : "nothing";
    }
};

// Each step takes away the current top graphic and expects the one beneath. Full transparency, by
// colour or by a group's alpha, does not prevent a hit.
TEST_F(Pointers, TheTopmostGraphicIsHitEvenWhenItCannotBeSeen) {
    LoadWidgets(R"(
- name: Low
  components: [Image]
  children: [{name: Child, components: [Image]}]
- {name: Clear, components: [Image: {color: "#00000000"}]}
- {name: Faded, components: [CanvasGroup: {alpha: 0}, Image]}
- {name: Text, components: [Label]}
- {name: Flat, scale: 0, components: [Image]}
- name: Window
  position: [500, 0]
  components: [RectTransform, RectMask]
  children: [{name: Clipped, components: [RectTransform: {size: [4000, 100]}, Image]}]
- {name: Behind, components: [Canvas: {overrideSorting: true, sortingOrder: -1}, Image]})");
    EXPECT_EQ(Hit({1460, 540}), "Clipped");
    // Clipped is 4000 wide around x = 1460 and would cover 960 as well, but its parent's RectMask
    // keeps it from being hit there.
    EXPECT_EQ(Hit(), "Faded");
    Get<CanvasGroup>("Faded").blocksPointer = false;
    EXPECT_EQ(Hit(), "Clear");
    Get<Image>("Clear").SetEnabled(false);
    EXPECT_EQ(Hit(), "Child");
    // Child goes with its parent, which leaves Behind: last in the tree, but sorted at -1, below
    // the rest.
    Find("Low").SetActive(false);
    EXPECT_EQ(Hit(), "Behind");
}

TEST_F(Pointers, APressRisesToTheNearestEnabledHandlerAndGoesUpBeforeItExits) {
    LoadWidgets(R"(
- name: Outer
  components: [PressSpy]
  children:
    - name: Inner
      components: [RectTransform, PressSpy]
      children: [{components: [Image]}])");
    // The unnamed Image takes the hit but handles nothing, so the events rise to Inner and stop
    // there.
    Tap(At("Inner"));
    EXPECT_EQ(Heard("Inner"), "enter down up click exit ");
    EXPECT_EQ(Heard("Outer"), "");

    Press(At("Inner"));
    Move({0, 0});
    Lift({0, 0});
    EXPECT_EQ(Heard("Inner"), "enter down exit up ");

    Press(At("Inner"));
    // A pause ends the press as if the finger had left: exit, then up, no click, and no Lift is
    // needed.
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    Frames();
    EXPECT_EQ(Heard("Inner"), "enter down exit up ");

    Get<PressSpy>("Inner").SetEnabled(false);
    Tap(At("Inner"));
    EXPECT_EQ(Heard("Inner"), "");
    EXPECT_EQ(Heard("Outer"), "enter down up click exit ");
}

TEST_F(Pointers, EachFingerKeepsTheWidgetItPressed) {
    LoadWidgets(R"(
- {name: Left, position: [-500, 0], components: [RectTransform, Image, DragSpy]}
- {name: Right, position: [500, 0], components: [RectTransform, Image, DragSpy]})");
    Press(At("Left"), 1);
    Press(At("Right"), 2);
    Move({960, 0}, 1);
    Lift(At("Right"), 2);
    // This finger never moved, so its lift is a click, yet the end of a drag is still heard.
    EXPECT_EQ(Heard("Right"), "enter down up click end exit ");
    Move({970, 0}, 1);
    Lift({970, 0}, 1);
    EXPECT_EQ(Heard("Left"), "enter down exit drag drag up end ");
}

TEST_F(Pointers, AButtonMayDestroyItselfAndALockedOneDoesNotClick) {
    LoadWidgets("- {name: Button, components: [RectTransform, CanvasGroup: {interactable: false}, Image, Button]}");
    Get<Button>("Button").onClick.Add([&] { DestroyImmediate(Find("Button")); });
    // The locked tap must leave the button alive for the next Get; the second tap destroys it from
    // inside its own click.
    Tap(At("Button"));
    Get<CanvasGroup>("Button").interactable = true;
    Tap(At("Button"));
    EXPECT_FALSE(FindObject("Button"));
}

TEST_F(Pointers, ASliderFollowsAFingerAndReportsOnlyChanges) {
    LoadWidgets("- use: UI/Kit/Slider");
    Slider& slider = Get<Slider>("Slider");
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(std::round(value)); });
    slider.SetValue(50);
    const Rect travel = OnScreen("Travel");
    Press({travel.x + travel.width / 4, 540});
    EXPECT_NEAR(At("Handle").x, travel.x + travel.width / 4, 0.01f);
    Move({1900, 0});
    Move({1910, 0});
    slider.SetValue(-5);
    // The 50 set above is no change and is missing here. Both moves give 100, which is reported
    // once, and -5 is clamped to 0.
    EXPECT_THAT(values, testing::ElementsAre(25, 100, 0));
}

class Scrolling : public Pointers {
protected:
    Scrolling() {
        LoadWidgets(R"(
- use: UI/Kit/ScrollView
  set:
    Content/RectTransform.size: [0, 2000]
    Content/children: [{name: Item, position: [0, -100], components: [RectTransform: {anchor: Top}, Image, PressSpy]}])");
    }

    // How far the content's top has risen above the window's top; 0 when scrolled to the start.
    float Offset() { return OnScreen("Content").YMax() - OnScreen("Window").YMax(); }
};

TEST_F(Scrolling, ADragTakesThePressAwayButATremorDoesNot) {
    const Vector2 start = At("Item");
    Press(start);
    Lift(start + Vector2(0, 5));
    EXPECT_EQ(Heard("Item"), "enter down up click exit ");
    EXPECT_NEAR(Offset(), 0, 0.1f);

    // Past the threshold the content follows by the full 40, and Item loses the press without a
    // click.
    Press(start);
    Move(start + Vector2(0, 40));
    EXPECT_NEAR(Offset(), 40, 0.1f);
    Lift(start + Vector2(0, 40));
    EXPECT_EQ(Heard("Item"), "enter down exit up ");

    Time::SetScale(0);
    Wait(0.5);
    EXPECT_GT(Offset(), 60) << "a flick glides on, also in a pause";
}

TEST_F(Scrolling, TheBarTheWheelAndTheContentStayInStep) {
    Scrollbar& bar = Get<Scrollbar>("Bar");
    // One unit above the bar's lower end brings the content's bottom to the window's bottom; a
    // value of 1 is the top.
    Tap(OnScreen("Bar").Min() + Vector2(20, 1));
    EXPECT_NEAR(OnScreen("Content").y, OnScreen("Window").y, 0.1f);
    InputFeed::TurnWheel(1);
    Frames();
    EXPECT_GT(bar.Value(), 0);
    bar.SetValue(1);
    Frames();
    EXPECT_NEAR(Offset(), 0, 0.1f);

    Get<RectTransform>("Content").SetSize({0, 100});
    Frames();
    EXPECT_FALSE(Find("Bar").ActiveSelf());
}

}  // namespace
