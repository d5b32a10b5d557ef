/*
 * Walks the members of a run-time enumeration description and builds new lists with one entry per
 * member, in member order, so that the lists can be matched by index. Types are found in two
 * steps: their names are read as attribute texts and then looked up.
 */
#include "util/enums/enum_util.hpp"

namespace kelbot::EnumUtil {

std::vector<std::string> GetNames(const EnumInfo& enumType) {
    std::vector<std::string> names;
    for (const auto& member : enumType.members) names.push_back(member.name);
    return names;
}

std::vector<int> GetIntValues(const EnumInfo& enumType) {
    std::vector<int> values;
    for (const auto& member : enumType.members) values.push_back(member.value);
    return values;
}

EnumText GetName(const EnumInfo& enumType, int value) {
    // When several members share the value, the first in the list gives the name.
    const auto member = std::ranges::find(enumType.members, value, &EnumInfo::Member::value);
    return member == enumType.members.end() ? EnumText() : member->name;
}

std::vector<EnumText> GetStringsFromAttribute(const EnumInfo& enumType, std::string_view kind,
                                              const EnumText& fallback) {
    std::vector<EnumText> texts;
    for (const auto& member : enumType.members) {
        const std::string* text = enumType.FindText(kind, member.value);
        // A member without the text still gets an entry, which keeps positions in step with
        // `GetNames`.
        texts.push_back(text ? *text : fallback);
    }
    return texts;
}

std::vector<const TypeInfo*> GetTypesFromAttribute(const EnumInfo& enumType) {
    std::vector<const TypeInfo*> types;
    for (const EnumText& name : GetStringsFromAttribute<EnumTypeAttribute>(enumType, std::nullopt)) {
        types.push_back(name ? TypeInfo::Find(*name) : nullptr);
    }
    return types;
}

}  // namespace kelbot::EnumUtil
