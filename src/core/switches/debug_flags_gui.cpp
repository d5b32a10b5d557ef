/*
 * Draws one labelled row per call and returns the value that the row now stands for, so the caller
 * passes in the current value and stores the result. `BeginRow` opens the row and each public
 * method that calls it closes it again. Only the slider keeps anything between frames, namely a
 * fractional handle position under its control id.
 */
#include "core/switches/debug_flags_gui.hpp"

#include <charconv>

#include "engine/panels/panel_layout.hpp"

namespace kelbot {
namespace {

// Leaves the horizontal group open; the caller must end it with `EndHorizontal` once its own
// control is drawn.
void BeginRow(const std::string& label) {
    PanelLayout::BeginHorizontal();
    PanelLayout::Label(label, DebugFlagsGUI::PREFIX_LABEL_WIDTH);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    // Accepts the text only if all of it was read: " 42 " gives 42 after the trim, while "12a", an
    // empty text and a number too large for an int give nothing.
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

int DebugFlagsGUI::BinarySelectionGrid(const std::string& label, int selected, const std::string& button1Text,
                                       const std::string& button2Text) {
    BeginRow(label);
    const GUIContent cells[] = {button1Text, button2Text};
    selected = PanelLayout::Toolbar(selected, cells, PREFIX_LABEL_WIDTH);
    PanelLayout::EndHorizontal();
    return selected;
}

bool DebugFlagsGUI::BoolSelectionGrid(const std::string& label, bool selected, const std::string& falseButtonText,
                                      const std::string& trueButtonText) {
    // The false button is cell 0 and the true button cell 1, so any other index counts as false.
    return BinarySelectionGrid(label, selected ? 1 : 0, falseButtonText, trueButtonText) == 1;
}

int DebugFlagsGUI::IntSlider(const std::string& label, int value, int min, int max) {
    IntSliderState& state = Panel::StateOf<IntSliderState>(Panel::NextControlId());
    // While no control is held the handle follows `value`. During a drag it keeps its own
    // position, since taking the whole number back each frame would lose the fraction.
    if (!state.initialized || !Panel::IsAnyControlHeld()) state.value = static_cast<float>(value);
    state.initialized = true;

    BeginRow(label);
    const float position = PanelLayout::HorizontalSlider(state.value, static_cast<float>(min), static_cast<float>(max));
    if (position != state.value) {
        const int nearest = static_cast<int>(std::nearbyint(position));
        // With a value of 3, a handle at 3.3 still rounds to 3 and stays at 3.3; at 3.6 it rounds
        // to 4, so the value becomes 4 and the handle snaps to 4.0. Halves go to the even number
        // in the default rounding mode, so 2.5 gives 2.
        state.value = nearest == value ? position : static_cast<float>(nearest);
        value = nearest;
    }
    PanelLayout::Label(ToText(value), GUILayoutOption::ExpandWidth(false));
    PanelLayout::EndHorizontal();
    state.rect = PanelLayout::LastRect();
    return value;
}

int DebugFlagsGUI::StringInt(const std::string& label, const std::string& value, int, int) {
    BeginRow(label);
    const std::string typed = PanelLayout::TextField(value, GUILayoutOption::ExpandWidth(false));
    PanelLayout::EndHorizontal();
    // With a `value` of "120", typing "12x" gives 120. If `value` is no integer either, the result
    // is 0.
    return ParseInt(typed).value_or(ParseInt(value).value_or(0));
}

}  // namespace kelbot
