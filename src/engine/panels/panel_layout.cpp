/*
 * Places the controls of Panel by asking a shared LayoutTree for a rectangle and then drawing in
 * it. Each control measures its content, passes a wish to Place and hands the resulting rectangle
 * to its namesake in Panel. Groups are opened and closed in the same tree, so the Begin and End
 * calls have to nest and match. Scroll views also keep a clip open on the PanelSurface from their
 * beginning to their end.
 */
#include "engine/panels/panel_layout.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/panels/layout_tree.hpp"
#include "engine/panels/panel_surface.hpp"

namespace engine {
namespace {

using Kind = LayoutTree::Kind;

// Indexed by axis: a control may grow in width but not in height.
constexpr std::array<bool, 2> kExpandsWidth{true, false};
constexpr float kNarrowestWrappedText = 60;
constexpr float kFieldWidth = 100;
constexpr float kSmallestScrollView = 60;
constexpr float kWheelStep = 40;

LayoutTree& Tree() { return RunState<LayoutTree>::Get(); }

Rect Place(const LayoutTree::Wish& wish, const GUILayoutOptions& options) {
    // The tree works in panel units, so the screen's size is divided by the scale: 1920 by 1080 at
    // scale 2 gives 960 by 540.
    return Tree().Add(wish, options, Screen::Size() / Panel::Current().scale);
}

Rect PlaceControl(Vector2 size, const GUILayoutOptions& options) {
    return Place({Kind::Control, size, size, kExpandsWidth}, options);
}

Rect PlaceField(const GUIStyle& style, const GUILayoutOptions& options) {
    // Measuring empty content still gives the height of one line plus padding, so a field does not
    // change its height with its text.
    return PlaceControl({kFieldWidth, Panel::Measure({}, style).y}, options);
}

/// Draws the bar at the right of a scroll view, and gives the position that the player has dragged it to.
float ScrollBar(const Rect& view, float position, float limit) {
    PanelSurface& surface = PanelSurface::Get();
    const Rect groove(view.XMax() - LayoutTree::kScrollbarWidth, view.y, LayoutTree::kScrollbarWidth, view.height);
    // Sensed even when there is nothing to scroll, because this takes an identifier. Otherwise the
    // controls after it would change theirs as soon as the content began to fit.
    const PanelSurface::Touch touch = surface.Sense(groove, {});
    // This also keeps the divisions by `limit` below from meeting a zero.
    if (limit <= 0) return 0;

    // The thumb takes the visible share of the content. A view 200 high with a limit of 300 shows
    // 200 of 500, so the thumb is 80 long; it never gets shorter than the groove is wide.
    const float length = std::max(view.height * view.height / (view.height + limit), groove.width);
    // These bound the thumb's centre. In the example, with the view at y 0, they are 40 and 160,
    // so dragging to 100 gives position 150.
    const float top = view.YMin() + length / 2, bottom = view.YMax() - length / 2;
    if (touch.held) position = limit * Math::InverseLerp(top, bottom, touch.position.y);
    const GUIStyle& style = Panel::Skin().slider;
    surface.Fill(groove, style.background);
    surface.Fill(
        Rect::FromCenter({groove.Center().x, Math::Lerp(top, bottom, position / limit)}, {groove.width, length}),
        style.activeBackground);
    surface.Occupy(groove, {}, true);
    return position;
}

}  // namespace

void PanelLayout::BeginVertical(const GUILayoutOptions& options) { Place({Kind::Column}, options); }

void PanelLayout::BeginVertical(const GUIStyle& style, const GUILayoutOptions& options) {
    // The ground is drawn on opening, before the group's contents, so that they appear on top of
    // it.
    Panel::Label(Place({.kind = Kind::Column, .padding = style.padding}, options), {}, style);
}

void PanelLayout::EndVertical() { Tree().Close(Kind::Column); }

void PanelLayout::BeginHorizontal(const GUILayoutOptions& options) { Place({Kind::Row}, options); }

void PanelLayout::EndHorizontal() { Tree().Close(Kind::Row); }

Vector2 PanelLayout::BeginScrollView(Vector2 position, const GUILayoutOptions& options) {
    const Vector2 barRoom(LayoutTree::kScrollbarWidth + LayoutTree::kSpacing, 0);
    const Rect view = Place({Kind::Scroller, Vector2::One * kSmallestScrollView, barRoom, kExpandsWidth}, options);
    PanelSurface& surface = PanelSurface::Get();
    if (surface.IsPointerIn(view)) position.y -= Input::Wheel() * kWheelStep;
    // The limit has to be known before the bar can be drawn. A drag on the bar therefore changes
    // only the returned position, and reaches the tree when the caller passes that in again.
    const float limit = Tree().Scroll(position.y);
    position.y = ScrollBar(view, Math::Clamp(position.y, 0, limit), limit);
    // Pushed after the bar is drawn, since the clip leaves out the bar's strip.
    surface.PushClip({view.Min(), view.Size() - barRoom});
    return position;
}

void PanelLayout::EndScrollView() {
    Tree().Close(Kind::Scroller);
    PanelSurface::Get().PopClip();
}

void PanelLayout::Space(float length) {
    // The gap has length only along its group: Space(10) is 10 by 0 in a row and 0 by 10 in a
    // column, so it does not widen the group across.
    const Vector2 size = Tree().IsInRow() ? Vector2(length, 0) : Vector2(0, length);
    Place({Kind::Control, size, size}, {});
}

void PanelLayout::FlexibleSpace() { Place({Kind::FlexibleSpace}, {}); }

Rect PanelLayout::GetRect(const GUIContent& content, const GUIStyle& style, const GUILayoutOptions& options) {
    Vector2 size = Panel::Measure(content, style);
    if (!style.wordWrap) return PlaceControl(size, options);
    // The first measurement has no width limit, so it counts only the text's own line breaks. Once
    // the tree gives a positive width, the height is taken anew for the text wrapped at it.
    if (const float width = Tree().Peek().width; width > 0) size.y = Panel::Measure(content, style, width).y;
    // Wrapped text may be squeezed to 60 but does not ask for more than it needs: a text 200 wide
    // accepts 60, one 40 wide keeps 40.
    return Place({Kind::Control, {std::min(size.x, kNarrowestWrappedText), size.y}, size, kExpandsWidth}, options);
}

Rect PanelLayout::LastRect() { return Tree().LastRect(); }

void PanelLayout::Label(const GUIContent& content, const GUILayoutOptions& options) {
    Label(content, Panel::Skin().label, options);
}

void PanelLayout::Label(const GUIContent& content, const GUIStyle& style, const GUILayoutOptions& options) {
    Panel::Label(GetRect(content, style, options), content, style);
}

void PanelLayout::Box(const GUIContent& content, const GUILayoutOptions& options) {
    Label(content, Panel::Skin().box, options);
}

bool PanelLayout::Button(const GUIContent& content, const GUILayoutOptions& options) {
    return Panel::Button(GetRect(content, Panel::Skin().button, options), content);
}

bool PanelLayout::RepeatButton(const GUIContent& content, const GUILayoutOptions& options) {
    return Panel::RepeatButton(GetRect(content, Panel::Skin().button, options), content);
}

bool PanelLayout::Toggle(bool on, const GUIContent& content, const GUILayoutOptions& options) {
    return Toggle(on, content, Panel::Skin().button, options);
}

bool PanelLayout::Toggle(bool on, const GUIContent& content, const GUIStyle& style, const GUILayoutOptions& options) {
    return Panel::Toggle(GetRect(content, style, options), on, content, style);
}

int PanelLayout::SelectionGrid(int selected, std::span<const GUIContent> cells, int columns,
                               const GUILayoutOptions& options) {
    // Comes before the check of `columns`, since Toolbar passes the cell count as the columns and
    // would otherwise throw when it has no cells.
    if (cells.empty()) return selected;
    if (columns < 1) throw ArgumentError("columns");
    const int count = static_cast<int>(cells.size());
    // The rows are rounded up: 7 cells in 3 columns give 6 / 3 + 1 = 3.
    const Vector2 grid(columns, (count - 1) / columns + 1);
    const Vector2 gap = Vector2::One * LayoutTree::kSpacing;
    Vector2 largest;
    for (const GUIContent& cell : cells) largest = Vector2::Max(largest, Panel::Measure(cell, Panel::Skin().button));

    // Each cell counts with one gap, and the surplus last gap is taken off. With cells 50 wide and
    // a gap of 4, three columns need 54 * 3 - 4 = 158.
    const Rect area = PlaceControl((largest + gap) * grid - gap, options);
    // Works back from the area granted, so the cells share extra room: 308 wide gives a pitch of
    // 104 and cells of 100.
    const Vector2 pitch = (area.Size() + gap) / grid;
    int chosen = selected;
    for (int i = 0; i < count; ++i) {
        // A cell's size stops at zero when the area is too small for the gaps.
        const Rect cell(area.Min() + pitch * Vector2(i % columns, i / columns), Vector2::Max(pitch - gap, {}));
        // A result that differs from the lit state means a click. Clicking the lit cell chooses it
        // again, so a selection cannot be cleared here. The loop goes on after a click, so the
        // remaining cells are still drawn and keep their identifiers.
        if (Panel::Toggle(cell, i == selected, cells[i]) != (i == selected)) chosen = i;
    }
    return chosen;
}

int PanelLayout::Toolbar(int selected, std::span<const GUIContent> cells, const GUILayoutOptions& options) {
    return SelectionGrid(selected, cells, static_cast<int>(cells.size()), options);
}

float PanelLayout::HorizontalSlider(float value, float min, float max, const GUILayoutOptions& options) {
    return Panel::HorizontalSlider(PlaceField(Panel::Skin().slider, options), value, min, max);
}

std::string PanelLayout::TextField(const std::string& text, const GUILayoutOptions& options) {
    return Panel::TextField(PlaceField(Panel::Skin().textField, options), text);
}

}  // namespace engine
