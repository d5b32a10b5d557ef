/*
 * Turns calls such as Button or Toggle into drawing and an answer within the same call. Buttons go
 * through Press, which senses the pointer and then paints, while labels only paint. The controls
 * also leave the rectangles they occupy on the shared PanelSurface, and the input phase reads
 * these later to claim pointers that go down on a panel. Tints, skin, scale and the changed flag
 * live in the surface's settings, so one call affects those after it.
 */
#include "engine/panels/panel.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/panels/layout_tree.hpp"
#include "engine/panels/panel_surface.hpp"
#include "engine/render/render_scene.hpp"

namespace engine {
namespace {

constexpr int kAboveAllWidgets = 100;
constexpr float kHandleWidth = 12;
constexpr float kGrooveHeight = 6;

PanelSurface& Surface() { return PanelSurface::Get(); }
Color Ground(const Color& color) { return color * Panel::Current().backgroundColor * Panel::Current().color; }
Color Ink(const GUIStyle& style) { return style.textColor * Panel::Current().contentColor * Panel::Current().color; }

// A label whose tinted ground has no alpha lets pointers through to what lies below, though its
// text can still be found. Touchable controls stop them even when transparent.
void Paint(const Rect& area, const GUIContent& content, const GUIStyle& style, bool active, bool touchable) {
    const Color ground = Ground(active ? style.activeBackground : style.background);
    Surface().Fill(area, ground);
    Surface().Text(area, content.text, style, Ink(style));
    Surface().Occupy(area, content.text, touchable || ground.a > 0);
}

// Sensing comes before painting, so a press lights the control in the frame in which it starts.
PanelSurface::Touch Press(const Rect& area, const GUIContent& content, const GUIStyle& style, bool lit) {
    const PanelSurface::Touch touch = Surface().Sense(area, content.tooltip);
    Paint(area, content, style, lit || touch.held, true);
    if (touch.clicked) Panel::Current().changed = true;
    return touch;
}

}  // namespace

// Its name puts it between the reading of the input and the widgets' events.
ENGINE_PHASE(Input, ClaimPointersForPanels) {
    for (const Pointer& pointer : Input::Pointers()) {
        // Only the start of a press is tested, so a pointer that went down elsewhere and slides
        // onto a panel is not claimed here.
        if (pointer.wentDown && Surface().Covers(pointer.position)) Input::ClaimPointer(pointer.id);
    }
}

ENGINE_PHASE(Panels, RunPanels) {
    LayoutTree& tree = RunState<LayoutTree>::Get();
    Surface().RunFrame([] { Runtime::RunHook(Hook::Panel); });
    tree.FinishFrame();
}

ENGINE_REGISTRATION = RenderScene::AddOverlay(kAboveAllWidgets, [](DrawList& list) { Surface().AppendTo(list); });

Panel::Settings& Panel::Current() { return Surface().settings; }

// The reference points into the skin asset or the run's built-in skin, not to a copy.
const GUISkin& Panel::Skin() { return Current().skin ? *Current().skin : RunState<GUISkin>::Get(); }

Panel::SettingsScope::~SettingsScope() {
    // The flag is carried over into the saved copy first, or restoring it would hide from the
    // caller a change made inside the scope.
    saved.changed = Current().changed;
    Current() = saved;
}

void Panel::Label(const Rect& area, const GUIContent& content, const GUIStyle& style) {
    Paint(area, content, style, false, false);
}

bool Panel::Button(const Rect& area, const GUIContent& content, const GUIStyle& style) {
    return Press(area, content, style, false).clicked;
}

bool Panel::RepeatButton(const Rect& area, const GUIContent& content, const GUIStyle& style) {
    // A press stays held when the pointer slides off, so the position is tested as well: the
    // button pauses outside and resumes on return.
    const bool held = Press(area, content, style, false).held && Surface().IsPointerIn(area);
    if (held) Current().changed = true;
    return held;
}

bool Panel::Toggle(const Rect& area, bool on, const GUIContent& content, const GUIStyle& style) {
    // A click inverts the value: clicked and on gives false, clicked and off gives true. Without a
    // click, `on` comes back as it was.
    return Press(area, content, style, on).clicked != on;
}

float Panel::HorizontalSlider(const Rect& area, float value, float min, float max) {
    // The handle's centre stays half a handle inside the ends. For an area from 0 to 112 it runs
    // from 6 to 106, so a pointer at 56 picks the middle of the range.
    const float left = area.XMin() + kHandleWidth / 2, right = area.XMax() - kHandleWidth / 2;
    if (const PanelSurface::Touch touch = Surface().Sense(area, {}); touch.held) {
        const float picked = Math::Lerp(min, max, Math::InverseLerp(left, right, touch.position.x));
        if (picked != value) Current().changed = true;
        value = picked;
    }
    // Uses the value just picked, so the handle follows the pointer without a frame's delay.
    const Vector2 handle(Math::Lerp(left, right, Math::InverseLerp(min, max, value)), area.Center().y);
    Surface().Fill(Rect::FromCenter(area.Center(), {area.width, kGrooveHeight}), Ground(Skin().slider.background));
    Surface().Fill(Rect::FromCenter(handle, {kHandleWidth, area.height}), Ground(Skin().slider.activeBackground));
    Surface().Occupy(area, {}, true);
    return value;
}

std::string Panel::TextField(const Rect& area, const std::string& text) {
    const GUIStyle& style = Skin().textField;
    Surface().Fill(area, Ground(style.background));
    Surface().Occupy(area, text, true);
    std::string typed = text;
    if (Surface().EditText(area, typed, style, Ink(style))) Current().changed = true;
    return typed;
}

void Panel::DrawTexture(const Rect& area, const Texture* texture, const Rect& uv) {
    // Nothing is noted as occupied, so a picture alone neither stops pointers nor can be found by
    // text.
    Surface().Picture(area, texture, uv, Current().color);
}

Vector2 Panel::Measure(const GUIContent& content, const GUIStyle& style, float width) {
    return Surface().MeasureText(content.text, style, width);
}

bool Panel::IsAnyControlHeld() { return Surface().IsAnyControlHeld(); }

// Shares its counter with the controls that sense or edit, so a control added earlier in the frame
// shifts the numbers after it, and with them the records of StateOf.
int Panel::NextControlId() { return ++Surface().lastControlId; }

std::optional<Rect> Panel::FindOnScreen(std::string_view text) { return Surface().Find(text); }

}  // namespace engine
