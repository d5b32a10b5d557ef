#pragma once

#include "util/enums/enum_attributes.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// A text that may be absent, which is not the same as empty.
using EnumText = std::optional<std::string>;

/// Reads an enumeration's description afresh on every call; `FastEnum` caches. Lists come ascending by value
/// compared as unsigned, so negative values are last.
namespace EnumUtil {

std::vector<std::string> GetNames(const EnumInfo& enumType);
std::vector<int> GetIntValues(const EnumInfo& enumType);
EnumText GetName(const EnumInfo& enumType, int value);
/// `kind` is that of an attribute class.
std::vector<EnumText> GetStringsFromAttribute(const EnumInfo& enumType, std::string_view kind,
                                              const EnumText& fallback);
std::vector<const TypeInfo*> GetTypesFromAttribute(const EnumInfo& enumType);

template <Enumeration T>
std::vector<T> GetValues() {
    std::vector<T> values;
    for (const auto& member : EnumOf<T>().members) values.push_back(static_cast<T>(member.value));
    return values;
}

template <Enumeration T>
std::vector<std::string> GetNames() {
    return GetNames(EnumOf<T>());
}

template <Enumeration T>
std::vector<int> GetIntValues() {
    return GetIntValues(EnumOf<T>());
}

/// Absent for a number that no member has.
template <Enumeration T>
EnumText GetName(T value) {
    return GetName(EnumOf<T>(), static_cast<int>(value));
}

/// The attribute of that kind, read as a `TAttr`.
template <class TAttr, Enumeration T>
std::optional<TAttr> GetAttribute(T value, std::string_view kind = TAttr::kind) {
    const std::string* text = EnumOf<T>().FindText(kind, static_cast<int>(value));
    if (!text) return std::nullopt;
    TAttr attribute;
    if constexpr (std::is_same_v<TAttr, EnumTypeAttribute>) {
        attribute.value = TypeInfo::Find(*text);
    } else {
        attribute.value = *text;
    }
    return attribute;
}

/// A value has at most one of each kind, so only `EnumStringAttribute` can give several.
template <class TAttr, Enumeration T>
std::vector<TAttr> GetAttributes(T value) {
    std::vector<TAttr> attributes;
    const auto collect = [&](const char* kind) {
        if (const auto attribute = GetAttribute<TAttr>(value, kind)) attributes.push_back(*attribute);
    };
    if constexpr (std::is_same_v<TAttr, EnumStringAttribute>) {
        for (const char* kind : {EnumNameAttribute::kind, EnumTooltipAttribute::kind, EnumFormatAttribute::kind}) {
            collect(kind);
        }
    } else {
        collect(TAttr::kind);
    }
    return attributes;
}

template <Enumeration T>
std::string GetStringFromAttribute(T value, std::string_view kind, std::string_view fallback) {
    const std::string* text = EnumOf<T>().FindText(kind, static_cast<int>(value));
    return text ? *text : std::string(fallback);
}

template <class TAttr, Enumeration T>
std::string GetStringFromAttribute(T value, std::string_view fallback = {}) {
    return GetStringFromAttribute(value, TAttr::kind, fallback);
}

template <Enumeration T, class TAttr>
std::vector<std::string> GetStringsFromAttribute(std::string_view fallback = {}) {
    std::vector<std::string> texts;
    for (const T value : GetValues<T>()) texts.push_back(GetStringFromAttribute<TAttr>(value, fallback));
    return texts;
}

template <class TAttr>
std::vector<EnumText> GetStringsFromAttribute(const EnumInfo& enumType, const EnumText& fallback) {
    return GetStringsFromAttribute(enumType, TAttr::kind, fallback);
}

template <Enumeration T>
const TypeInfo* GetTypeFromAttribute(T value) {
    return GetAttribute<EnumTypeAttribute>(value).value_or(EnumTypeAttribute()).value;
}

template <Enumeration T>
std::vector<const TypeInfo*> GetTypesFromAttribute() {
    return GetTypesFromAttribute(EnumOf<T>());
}

}  // namespace EnumUtil
}  // namespace kelbot
