#pragma once

#include <string>

#include "engine/assets/asset.hpp"
#include "engine/widgets/alignment.hpp"

namespace engine {

/// What a control of a panel shows. The text may hold the markup of `TextLayout`.
struct GUIContent {
    GUIContent() = default;
    GUIContent(std::string text, std::string tooltip = {}) : text(std::move(text)), tooltip(std::move(tooltip)) {}
    GUIContent(const char* text) : text(text) {}

    bool operator==(const GUIContent&) const = default;

    std::string text;
    std::string tooltip;
};

/// How one kind of control looks. Copy one from the skin to vary it.
struct GUIStyle {
    static void Describe(Type<GUIStyle>& type);

    float fontSize = 14;
    Alignment alignment = Alignment::Left;
    bool wordWrap = false;
    /// Whether text is cut off at the control's edge.
    bool clipsText = true;
    Vector2 padding{4, 3};
    Color textColor = Color::White;
    Color background = Color::Clear;
    /// While it is held or switched on.
    Color activeBackground = Color::Clear;
};

/// The styles that controls use when they are given none.
class GUISkin : public DataAsset {
public:
    static void Describe(Type<GUISkin>& type);

    GUIStyle label{.wordWrap = true};
    GUIStyle button{.alignment = Alignment::Center,
                    .padding = {10, 5},
                    .background = {0.3f, 0.32f, 0.44f},
                    .activeBackground = {0.11f, 0.6f, 0.6f}};
    GUIStyle box{.alignment = Alignment::Center, .wordWrap = true, .padding = {10, 8}, .background = {0, 0, 0, 0.7f}};
    GUIStyle window{.padding = {8, 8}, .background = {0.1f, 0.09f, 0.17f, 0.92f}};
    GUIStyle textField{.background = {0.03f, 0.03f, 0.06f}};
    /// Scroll bars too: the groove is the background, the handle the active background.
    GUIStyle slider{.background = {0.25f, 0.26f, 0.36f}, .activeBackground = {0.18f, 0.82f, 0.75f}};
};

}  // namespace engine
