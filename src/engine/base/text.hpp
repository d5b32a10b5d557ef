#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/enum_info.hpp"

namespace engine {

/// One argument of `Format`.
class FormatArgument {
public:
    FormatArgument(bool value) : value(std::string(value ? "True" : "False")) {}
    FormatArgument(std::integral auto value) : value(static_cast<std::int64_t>(value)) {}
    FormatArgument(float value) : value(value) {}
    FormatArgument(double value) : value(value) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(Vector2 vector);
    FormatArgument(Vector3 vector);
    FormatArgument(Color color);
    template <Enumeration E>
    FormatArgument(E member) : value(EnumName(member)) {}

    std::string ToText(std::string_view style) const;

private:
    std::variant<std::string, std::int64_t, float, double> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills in "{0}", "{1:0.00}" or "{2,5}". Safe for authored patterns: what it cannot fill in stays as written.
/// Number styles are D, F, N, P and X with an optional digit count, and pictures made of 0, # and a point.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// Floats come in their shortest form, bools as "True" and "False", enumeration members by name.
inline std::string ToText(const FormatArgument& value, std::string_view style = {}) { return value.ToText(style); }

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The message for a name that is not one of `known`: what it is not, and the nearest one that would do.
std::string UnknownName(std::string_view what, std::string_view name, const std::vector<std::string>& known);

}  // namespace engine
