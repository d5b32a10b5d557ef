/*
 * Checks where widgets land on the screen after anchors, pivots, canvas modes and layouts have
 * done their work. Scenes are loaded from text, a frame is run where layout has to settle, and the
 * resulting rectangles are compared in pixels with the origin at the bottom left.
 */
#include "engine/render/camera.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/pointer_events.hpp"
#include "support/widget_test.hpp"

using namespace engine;

namespace {

using Layout = WidgetTest;

TEST_F(Layout, AnchorsHoldFromFourByThreeToTwentyOneByNine) {
    LoadWidgets(R"(
- {name: Corner, components: [RectTransform: {anchor: TopRight, margin: 40, size: [200, 100]}]}
- {name: Middle, position: [100, 0], components: [RectTransform: {size: [200, 100]}]}
- name: Group
  children: [{name: Inset, components: [RectTransform: {anchor: Fill, margin: [20, 40, 60, 80]}]}])");
    // In each of these a canvas unit is half a pixel.
    for (const Vector2 screen : {Vector2(960, 720), Vector2(960, 540), Vector2(1260, 540)}) {
        SCOPED_TRACE(ToText(screen));
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Frames();
        // The margin of 40 is 20 pixels and the size 100 by 50, so the lower left corner lies 120
        // and 70 pixels in from the top right.
        EXPECT_THAT(OnScreen("Corner"), IsAt(Rect(screen - Vector2(120, 70), {100, 50})));
        EXPECT_THAT(OnScreen("Middle"), IsAt(Rect::FromCenter(screen / 2 + Vector2(50, 0), {100, 50})));
        // The margins run left, top, right, bottom: 20 and 80 units give the corner (10, 40), and
        // the sums 80 and 120 take 40 and 60 pixels off the size.
        EXPECT_THAT(OnScreen("Inset"), IsAt(Rect({10, 40}, screen - Vector2(40, 60))));
    }
}

TEST_F(Layout, LocalAndAnchoredPositionAreOneValueAlsoInACopy) {
    LoadWidgets("- {name: Box, position: [10, 20], components: [RectTransform: {anchor: BottomLeft}]}");
    RectTransform& box = Get<RectTransform>("Box");
    // Local positions count from the centre of the 1920 by 1080 canvas, so its bottom left corner
    // is (-960, -540), and adding (10, 20) gives this.
    EXPECT_EQ(box.GetTransform().LocalPosition(), Vector3(-950, -520));

    box.GetTransform().SetLocalPosition({0, 0});
    EXPECT_EQ(box.AnchoredPosition(), Vector2(960, 540));
    box.SetAnchoredPosition({5, 5});
    // Changing the pivot must leave the anchored position at (5, 5), hence -955 and -535 below.
    box.SetPivot({1, 1});
    Frames();
    EXPECT_EQ(box.GetTransform().LocalPosition(), Vector3(-955, -535));

    const RectTransform& copy = Instantiate(box, &Find("Canvas"));
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(-955, -535));
    EXPECT_EQ(copy.LocalRect(), box.LocalRect());
}

TEST_F(Layout, ACameraCanvasKeepsItsLookButTakesTheCamerasUnits) {
    Load(R"(
- {name: Camera, position: [100, 0, -10], components: [Camera: {orthographicSize: 5.4}]}
- name: Canvas
  components: [Canvas: {mode: Camera}]
  children: [{name: Knob, position: [200, 0], components: [RectTransform, Image]}])");
    const Rect before = OnScreen("Knob");
    // Until it has a camera, the canvas falls back to overlay.
    EXPECT_EQ(Get<Canvas>("Canvas").RenderMode(), Canvas::Mode::Overlay);

    Get<Canvas>("Canvas").SetWorldCamera(&Get<Camera>("Camera"));
    // The camera sees 10.8 units over 1080 canvas units, so 200 become 2, added to the camera's x
    // of 100.
    EXPECT_NEAR(Find("Knob").GetTransform().Position().x, 102, 1e-4f);
    EXPECT_THAT(OnScreen("Knob"), IsAt(before));
    EXPECT_EQ(PointerEvents::HitTest(before.Center()), &Get<Graphic>("Knob"));
}

TEST_F(Layout, RowsAndGridsPlaceChildrenThatAreAddedLater) {
    LoadWidgets(R"(
- name: Row
  components: [RectTransform: {anchor: BottomLeft, size: [500, 100]}, RowLayout: {spacing: 10, alignment: Right}]
  children: [{name: Hidden, active: false, components: [RectTransform: {size: [40, 20]}]}]
- name: Grid
  components:
    - RectTransform: {anchor: TopLeft, size: [250, 0]}
    - GridLayout: {cellSize: [100, 50], spacing: [10, 10], padding: 5, alignment: TopLeft, fit: true})");
    for (const char* parent : {"Row", "Grid"}) {
        for (const char* name : {"A", "B", "C"}) {
            SceneObject& item = Instantiate(Find("Hidden"), &Find(parent));
            item.SetName(name);
            item.SetActive(true);
        }
    }
    Frames();
    // Three widths of 40 and two gaps of 10 take 140, so the right-aligned row starts at 500 - 140
    // = 360. The inactive child takes no room.
    EXPECT_THAT(OnScreen("Row/A"), IsAt(Rect(360, 40, 40, 20)));
    EXPECT_THAT(OnScreen("Row/C"), IsAt(Rect(460, 40, 40, 20)));
    EXPECT_THAT(OnScreen("Grid/B"), IsAt(Rect(115, 1025, 100, 50)));
    // Two cells fit in the width of 240 inside the padding, so C starts a second row, 60 below the
    // first.
    EXPECT_THAT(OnScreen("Grid/C"), IsAt(Rect(5, 965, 100, 50)));
    // The height is fitted to the rows: 5 + 50 + 10 + 50 + 5 = 120.
    EXPECT_THAT(OnScreen("Grid"), IsAt(Rect(0, 960, 250, 120)));
}

}  // namespace
