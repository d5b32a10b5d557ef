/*
 * Builds the info texts of float and face parameters: the value is put into words here, and
 * WithDetail decides whether the variable, the value or both are shown.
 */
#include "behaviour/support/parameter_texts.hpp"

#include "character/animation/face_util.hpp"

namespace kelbot {

std::string BBParameterUtil::GetInfoFloatWithDetail(const Parameter<float>& parameter, std::string_view valueFormat) {
    return detail::WithDetail(parameter, ToText(parameter.Value(), valueFormat));
}

std::string FaceBBParameterUtil::GetFaceInfoWithDetail(const Parameter<Face>& parameter, bool japanese,
                                                       bool showBackboardValue) {
    // Read before WithDetail tests for none or null, so Value is called in those cases too.
    const Face face = parameter.Value();
    const std::string name = japanese ? std::string(FaceUtil::ToName(face)) : EnumName(face);
    return BBParameterUtil::detail::WithDetail(parameter, name, showBackboardValue);
}

}  // namespace kelbot
