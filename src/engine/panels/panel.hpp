#pragma once

#include <map>
#include <optional>

#include "engine/base/run_state.hpp"
#include "engine/panels/gui_style.hpp"

namespace engine {

class Texture;

/// Immediate-mode controls for development panels, at rectangles of the caller's choosing (`PanelLayout` places them
/// by itself). Call them from `OnPanel`, once a frame: each draws itself above everything else and answers at once.
/// Rectangles are screen pixels divided by `Settings::scale`, from the top left, y down.
namespace Panel {

/// Applies to the calls that follow. It is back at these values at the start of each frame.
struct Settings {
    /// Empty means the built-in one.
    Asset<GUISkin> skin;
    float scale = 1;
    /// Tints everything; the other two tint only grounds and only texts.
    Color color = Color::White;
    Color backgroundColor = Color::White;
    Color contentColor = Color::White;
    /// Set by any control that the player has changed or clicked.
    bool changed = false;
};

Settings& Current();
const GUISkin& Skin();

/// Puts the skin, the scale and the colours back when it goes.
class SettingsScope {
public:
    SettingsScope() = default;
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;
    ~SettingsScope();

private:
    Settings saved = Current();
};

void Label(const Rect& area, const GUIContent& content, const GUIStyle& style = Skin().label);
inline void Box(const Rect& area, const GUIContent& content) { Label(area, content, Skin().box); }
/// True in the frame in which it is let go.
bool Button(const Rect& area, const GUIContent& content, const GUIStyle& style = Skin().button);
/// True in every frame in which it is held.
bool RepeatButton(const Rect& area, const GUIContent& content, const GUIStyle& style = Skin().button);
/// A button that stays lit. These three give the new value.
bool Toggle(const Rect& area, bool on, const GUIContent& content, const GUIStyle& style = Skin().button);
float HorizontalSlider(const Rect& area, float value, float min, float max);
std::string TextField(const Rect& area, const std::string& text);
/// Tinted by `Settings::color`. A null texture is white; `uv` counts from the texture's bottom left.
void DrawTexture(const Rect& area, const Texture* texture, const Rect& uv = {0, 0, 1, 1});

/// What the content needs, padding included. A style that wraps does so at `width`.
Vector2 Measure(const GUIContent& content, const GUIStyle& style, float width = Math::Infinity);

/// Whether any control is being dragged or typed in.
bool IsAnyControlHeld();
/// A new identifier. A panel that draws the same controls in the same order gets the same ones in every frame.
int NextControlId();
/// A record that lasts from frame to frame.
template <class State>
State& StateOf(int controlId) {
    return RunState<std::map<int, State>>::Get()[controlId];
}

/// Where the last frame showed a label or button with that text, in screen pixels from the bottom left.
std::optional<Rect> FindOnScreen(std::string_view text);

}  // namespace Panel

}  // namespace engine
