#pragma once

#include "engine/input/input.hpp"
#include "engine/panels/panel_layout.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "support/game_test.hpp"

namespace engine {

/// For tests that touch widgets and panels. The screen is 1920 x 1080, so a canvas unit is a pixel.
class WidgetTest : public GameTest {
public:
    WidgetTest() { Screen::SetSize(1920, 1080); }

    /// Loads a list of widgets as the children of an overlay canvas, and runs a frame.
    void LoadWidgets(const std::string& children) {
        std::string yaml = "- name: Canvas\n  components: [Canvas]\n  children:\n";
        for (const std::string& line : Split(children, '\n')) yaml += "    " + line + "\n";
        Load(yaml);
        Frames();
    }

    /// Draws `panel` in every frame, and lets its layout settle.
    void ShowPanel(std::function<void()> panel) {
        SceneObject::Create().AddComponent<PanelHost>().draw = std::move(panel);
        Frames(3);
    }

    Rect OnScreen(std::string_view path) {
        const SceneObject& object = Find(path);
        return Canvas::LocalToScreen(object).Bounds(RectTransform::RectOf(object));
    }
    Vector2 At(std::string_view path) { return OnScreen(path).Center(); }
    static Rect Control(std::string_view text) { return Panel::FindOnScreen(text).value(); }

    /// Each of these takes a frame.
    void Press(Vector2 point, int finger = 0) { Feed(InputFeed::PressPointer, finger, point); }
    void Move(Vector2 point, int finger = 0) { Feed(InputFeed::MovePointer, finger, point); }
    void Lift(Vector2 point, int finger = 0) { Feed(InputFeed::ReleasePointer, finger, point); }
    void Tap(Vector2 point) {
        Press(point);
        Lift(point);
    }
    void TapControl(std::string_view text) {
        Tap(Control(text).Center());
        Frames();
    }

private:
    struct PanelHost : Component {
        void OnPanel() override { draw(); }
        std::function<void()> draw;
    };

    void Feed(void (*report)(int, Vector2), int finger, Vector2 point) {
        report(finger, point);
        Frames();
    }
};

/// Rectangles that agree to a hundredth.
MATCHER_P(IsAt, wanted, "") {
    return Vector2::Distance(arg.Min(), wanted.Min()) < 0.01f && Vector2::Distance(arg.Max(), wanted.Max()) < 0.01f;
}

}  // namespace engine
