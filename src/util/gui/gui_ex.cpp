/*
 * Draws a row of toggles between two paging buttons, returning the selection and updating the
 * offset through its reference.
 */
#include "util/gui/gui_ex.hpp"

#include "engine/panels/panel.hpp"

namespace kelbot {

int GUIEx::ScrollableSelectionGrid(const Rect& position, int selected, int& selectedOffset,
                                   std::span<const GUIContent> subMenuTypeNamesGUIContents, int count,
                                   const GUIStyle& guiStyle) {
    const int total = static_cast<int>(subMenuTypeNamesGUIContents.size());
    const StepButtonContents& faces = StepButtonContents::Get();
    const auto part = [&](float x, float width) { return Rect(x, position.y, width, position.height); };

    if (Panel::Button(part(position.x, kButtonWidth), faces.decrement)) --selectedOffset;
    // Must precede the cells, since a negative offset would index before the start of the span.
    selectedOffset = std::max(selectedOffset, 0);

    for (int i = 0; i < count && selectedOffset + i < total; ++i) {
        // The cells share what the buttons leave: width 984 and `count` 3 give (984 - 384) / 3 =
        // 200 each.
        const float width = (position.width - 2 * kButtonWidth) / count;
        const int index = selectedOffset + i;
        const bool on = index == selected;
        const Rect cell = part(position.x + kButtonWidth + i * width, width);
        if (Panel::Toggle(cell, on, subMenuTypeNamesGUIContents[index], guiStyle) != on) selected = index;
    }

    if (Panel::Button(part(position.XMax() - kButtonWidth, kButtonWidth), faces.increment)) {
        // With 10 items and `count` 4 the offset stops at 6; the inner `max` makes it 0 for a list
        // shorter than the row.
        selectedOffset = std::min(selectedOffset + 1, std::max(total - count, 0));
    }
    return selected;
}

}  // namespace kelbot
