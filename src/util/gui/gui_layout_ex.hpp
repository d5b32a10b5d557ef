#pragma once

#include "engine/panels/panel_layout.hpp"
#include "util/prelude.hpp"

/// Composite panel controls that are placed by `PanelLayout`.
namespace kelbot::GUILayoutEx {

/// What is drawn until `EndCentering` is centred in the area that the options give.
void BeginCentering(const GUILayoutOptions& verticalOptions = {}, const GUILayoutOptions& horizontalOptions = {});
void EndCentering();

/// Two cells of which one means true. Gives the value of the selected one.
bool BinarySelectionGrid(bool value, const GUIContent& leftContext, const GUIContent& rightContext,
                         bool trueIsLeft = false, const GUILayoutOptions& options = {});

/// "<<", "<", the value, ">" and ">>" in a row; the outer two step in every frame in which they are held.
/// `toStringFormat` is a number style such as "0.00", or a whole pattern such as "{0:0.00}".
float StepButtonAndRepeatButtonSlider(float value, float min, float max, float step,
                                      std::string_view toStringFormat = "", const GUILayoutOptions& options = {});

}  // namespace kelbot::GUILayoutEx
