/*
 * Keeps one table of enumerations, keyed by their C++ type, and translates between member names,
 * numbers and nodes. Registration fills an entry through For and SetMembers; reading, writing and
 * lookups by name then work from its member list. An entry can exist before its members are
 * registered, since For creates it on first request.
 */
#include "engine/base/enum_info.hpp"

#include <algorithm>
#include <typeindex>

#include "engine/base/node.hpp"
#include "engine/base/text.hpp"
#include "engine/base/type_info.hpp"

namespace engine {
namespace {

auto& AllEnums() {
    // Created on first use, so registrations that run before main can come in any order, and never
    // freed, so references to entries stay good until exit.
    static auto& all = *new std::map<std::type_index, EnumInfo>;
    return all;
}

}  // namespace

EnumInfo& EnumInfo::For(const std::type_info& type) {
    const auto [entry, added] = AllEnums().try_emplace(type);
    // A provisional name, which SetMembers replaces.
    if (added) entry->second.name = SourceName(type);
    return entry->second;
}

const EnumInfo* EnumInfo::Find(std::string_view name) {
    for (const auto& [type, info] : AllEnums()) {
        if (info.name == name) return &info;
    }
    return nullptr;
}

std::string EnumInfo::NameOf(int value) const {
    // When several members share a value, the first in the list gives the name.
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? std::to_string(value) : found->name;
}

const EnumInfo::Member* EnumInfo::FindMember(std::string_view memberName) const {
    const auto found = std::ranges::find(members, memberName, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

const std::string* EnumInfo::FindText(std::string_view kind, int value) const {
    const auto ofKind = texts.find(kind);
    if (ofKind == texts.end()) return nullptr;
    const auto found = ofKind->second.find(value);
    return found == ofKind->second.end() ? nullptr : &found->second;
}

int EnumInfo::Read(const Node& node) const {
    if (node.IsList()) {
        // Members with values 1 and 4 combine to 5, and an empty list gives 0.
        int flags = 0;
        for (const Node& item : node.Items()) flags |= Read(item);
        return flags;
    }
    // A member called Null would otherwise have to be quoted.
    const std::string text = node.IsNull() ? "Null" : node.Text();
    if (const Member* member = FindMember(text)) return member->value;
    // Names are tried first; only text that starts with a digit or a minus sign is taken as a
    // number.
    if (text.find_first_of("-0123456789") == 0) return node.AsInt();

    std::vector<std::string> names;
    for (const Member& member : members) names.push_back(member.name);
    node.FailUnknown(name, text, names);
}

Node EnumInfo::Write(int value) const {
    Node node = Node::Plain(std::to_string(value));
    // The number is the node's text, and the member's name goes with it as the tag.
    node.tag = NameOf(value);
    return node;
}

void EnumInfo::SetMembers(std::string_view enumName, std::string_view names, const std::vector<int>& values) {
    name = enumName;
    members.clear();
    const std::vector<std::string> pieces = Split(names, ',');
    // Needs at least as many names as values. Trimming removes the space that follows each comma
    // in the macro's argument list.
    for (std::size_t i = 0; i < values.size(); ++i) members.push_back({values[i], std::string(Trim(pieces[i]))});
    // As unsigned, -1 is the largest value and sorts last. The stable sort keeps members of equal
    // value in declared order, which decides the name that NameOf picks.
    std::ranges::stable_sort(members, {}, [](const Member& member) { return static_cast<unsigned>(member.value); });
}

}  // namespace engine
