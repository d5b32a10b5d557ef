#pragma once

#include <span>

#include "engine/panels/gui_layout_option.hpp"
#include "engine/panels/panel.hpp"

/// The controls of `Panel`, placed one after another in rows and columns. Each outermost group starts at the screen's
/// top left. A new or changed panel settles in its second frame.
namespace engine::PanelLayout {

void BeginVertical(const GUILayoutOptions& options = {});
/// With a style's ground and padding, such as the skin's `window`.
void BeginVertical(const GUIStyle& style, const GUILayoutOptions& options = {});
void EndVertical();
void BeginHorizontal(const GUILayoutOptions& options = {});
void EndHorizontal();
/// A column that scrolls when there is no room for it. Keep the result and pass it in again.
Vector2 BeginScrollView(Vector2 position, const GUILayoutOptions& options = {});
void EndScrollView();

void Space(float length);
/// Takes a share of its group's spare length.
void FlexibleSpace();
/// Room for a control of that style, to be drawn by the caller.
Rect GetRect(const GUIContent& content, const GUIStyle& style, const GUILayoutOptions& options = {});
/// That of the last control, or of the group last ended.
Rect LastRect();

void Label(const GUIContent& content, const GUILayoutOptions& options = {});
void Label(const GUIContent& content, const GUIStyle& style, const GUILayoutOptions& options = {});
void Box(const GUIContent& content, const GUILayoutOptions& options = {});
bool Button(const GUIContent& content, const GUILayoutOptions& options = {});
bool RepeatButton(const GUIContent& content, const GUILayoutOptions& options = {});
bool Toggle(bool on, const GUIContent& content, const GUILayoutOptions& options = {});
bool Toggle(bool on, const GUIContent& content, const GUIStyle& style, const GUILayoutOptions& options = {});
/// Equal cells in rows of `columns`, of which one is lit. Gives the selected index.
int SelectionGrid(int selected, std::span<const GUIContent> cells, int columns, const GUILayoutOptions& options = {});
/// A selection grid of one row.
int Toolbar(int selected, std::span<const GUIContent> cells, const GUILayoutOptions& options = {});
float HorizontalSlider(float value, float min, float max, const GUILayoutOptions& options = {});
std::string TextField(const std::string& text, const GUILayoutOptions& options = {});

}  // namespace engine::PanelLayout
