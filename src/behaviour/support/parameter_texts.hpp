#pragma once

#include "core/contracts/face.hpp"
#include "engine/graph/parameter.hpp"
#include "util/prelude.hpp"

/// Info texts of parameters: a bound one shows its variable and, in brackets, the present value.
namespace kelbot::BBParameterUtil {

namespace detail {
template <class T>
std::string WithDetail(const Parameter<T>& parameter, const std::string& valueText, bool showBoundValue = true) {
    if (parameter.IsNone()) return "<b>|NONE|</b>";
    if (parameter.IsNull()) return "<b>|NULL|</b>";
    if (!parameter.IsBound()) return valueText;
    return showBoundValue ? parameter.Text() + "(" + valueText + ")" : parameter.Text();
}
}  // namespace detail

template <class T>
std::string GetInfoWithDetail(const Parameter<T>& parameter) {
    return detail::WithDetail(parameter, ValueText(parameter.Value()));
}

std::string GetInfoFloatWithDetail(const Parameter<float>& parameter, std::string_view valueFormat);

}  // namespace kelbot::BBParameterUtil

namespace kelbot::FaceBBParameterUtil {

std::string GetFaceInfoWithDetail(const Parameter<Face>& parameter, bool japanese, bool showBackboardValue);

}  // namespace kelbot::FaceBBParameterUtil
