/*
 * Composes `PanelLayout` calls into a centred area, a two-way choice and a stepped number row. The
 * label style and the cell array live in one `RunState` object that the controls share between
 * calls.
 */
#include "util/gui/gui_layout_ex.hpp"

#include "util/gui/gui_ex.hpp"

namespace kelbot {
namespace {

struct SharedParts {
    SharedParts() { centerLabelStyle.alignment = Alignment::Center; }

    // A copy of the skin's label style, so centring it leaves other labels alone.
    GUIStyle centerLabelStyle = Panel::Skin().label;
    std::array<GUIContent, 2> binaryContents;
};

std::string ValueText(float value, std::string_view format) {
    // A brace marks a whole pattern: "{0:0.00}" goes to `Format`, while "0.00" goes to `ToText` as
    // a number style.
    return format.find('{') == format.npos ? ToText(value, format) : Format(format, value);
}

}  // namespace

void GUILayoutEx::BeginCentering(const GUILayoutOptions& verticalOptions, const GUILayoutOptions& horizontalOptions) {
    PanelLayout::BeginVertical(verticalOptions);
    PanelLayout::FlexibleSpace();
    PanelLayout::BeginHorizontal(horizontalOptions);
    PanelLayout::FlexibleSpace();
}

void GUILayoutEx::EndCentering() {
    // Supplies the trailing half of each pair of flexible spaces and closes the groups innermost
    // first, so each `BeginCentering` needs exactly one call of this.
    PanelLayout::FlexibleSpace();
    PanelLayout::EndHorizontal();
    PanelLayout::FlexibleSpace();
    PanelLayout::EndVertical();
}

bool GUILayoutEx::BinarySelectionGrid(bool value, const GUIContent& leftContext, const GUIContent& rightContext,
                                      bool trueIsLeft, const GUILayoutOptions& options) {
    auto& cells = RunState<SharedParts>::Get().binaryContents;
    cells[0] = leftContext;
    cells[1] = rightContext;
    const int trueCell = trueIsLeft ? 0 : 1;
    // `1 - trueCell` is the other cell. With `trueIsLeft` false, true is cell 1: a false value
    // shows cell 0 selected, and picking cell 1 returns true.
    return PanelLayout::Toolbar(value ? trueCell : 1 - trueCell, cells, options) == trueCell;
}

float GUILayoutEx::StepButtonAndRepeatButtonSlider(float value, float min, float max, float step,
                                                   std::string_view toStringFormat, const GUILayoutOptions& options) {
    const auto& faces = GUIEx::StepButtonContents::Get();
    const GUILayoutOption narrow = GUILayoutOption::ExpandWidth(false);

    PanelLayout::BeginHorizontal(options);
    // Each step is clamped only at the bound it moves towards: 0.5 less a step of 1 with `min` 0
    // gives 0.
    if (PanelLayout::RepeatButton(faces.decrementRepeat, narrow)) value = std::max(value - step, min);
    if (PanelLayout::Button(faces.decrement, narrow)) value = std::max(value - step, min);
    // Drawn between the two pairs of buttons, so it already shows a decrease from this call, but
    // an increase only once the caller passes the returned value back in.
    PanelLayout::Label(ValueText(value, toStringFormat), RunState<SharedParts>::Get().centerLabelStyle);
    if (PanelLayout::Button(faces.increment, narrow)) value = std::min(value + step, max);
    if (PanelLayout::RepeatButton(faces.incrementRepeat, narrow)) value = std::min(value + step, max);
    PanelLayout::EndHorizontal();
    return value;
}

}  // namespace kelbot
