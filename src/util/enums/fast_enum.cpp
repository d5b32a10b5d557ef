/*
 * Keeps the lists of run-time enumeration descriptions in maps and hands out pointers into them. A
 * query turns away null or memberless descriptions, then asks its map for the list, with an
 * `EnumUtil` call as the maker of a new entry.
 */
#include "util/enums/fast_enum.hpp"

#include "util/collections/collection_util.hpp"

namespace kelbot {
namespace {

constinit RunState<std::map<const EnumInfo*, std::vector<std::string>>> NamesMap;
constinit RunState<std::map<const EnumInfo*, std::vector<int>>> IntValuesMap;
// Keyed by description and then by attribute kind, so one enumeration's names and tooltips stay
// apart.
constinit RunState<std::map<const EnumInfo*, std::map<std::string, std::vector<EnumText>>>> StringAttributesMap;

bool IsEnumeration(const EnumInfo* type) { return type && !type->members.empty(); }

}  // namespace

const std::vector<std::string>* FastEnum<>::GetNames(const EnumInfo* type) {
    if (!IsEnumeration(type)) return nullptr;
    return &CollectionUtil::GetOrAssignNewInstance(*NamesMap, type, [&] { return EnumUtil::GetNames(*type); });
}

const std::vector<int>* FastEnum<>::GetIntValues(const EnumInfo* type) {
    if (!IsEnumeration(type)) return nullptr;
    return &CollectionUtil::GetOrAssignNewInstance(*IntValuesMap, type, [&] { return EnumUtil::GetIntValues(*type); });
}

const std::vector<EnumText>* FastEnum<>::GetStringsFromAttribute(const EnumInfo* type, const char* kind) {
    if (!IsEnumeration(type)) return nullptr;
    // The fallback is fixed to `std::nullopt`, so the cached list does not depend on who asked
    // first.
    return &CollectionUtil::GetOrAssignNewInstance(
        (*StringAttributesMap)[type], kind, [&] { return EnumUtil::GetStringsFromAttribute(*type, kind, std::nullopt); });
}

}  // namespace kelbot
