#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Node;

template <class E>
concept Enumeration = std::is_enum_v<E>;

/// The members of an enumeration, as `ENGINE_ENUM` lists them.
class EnumInfo {
public:
    struct Member {
        int value;
        std::string name;
    };

    static EnumInfo& For(const std::type_info& type);
    /// By the name given to `ENGINE_ENUM`; null if there is none.
    static const EnumInfo* Find(std::string_view name);

    /// The member's name, or the number when no member has it.
    std::string NameOf(int value) const;
    const Member* FindMember(std::string_view memberName) const;
    /// The text of that kind which `ENGINE_ENUM_TEXTS` attached to a value, or null.
    const std::string* FindText(std::string_view kind, int value) const;

    /// Takes a name, a number, or a list of them to combine as flags.
    int Read(const Node& node) const;
    Node Write(int value) const;

    void SetMembers(std::string_view enumName, std::string_view names, const std::vector<int>& values);

    /// As written in `ENGINE_ENUM`, enclosing classes included.
    std::string name;
    /// Ascending by value compared as unsigned, so negative ones come last.
    std::vector<Member> members;
    std::map<std::string, std::map<int, std::string>, std::less<>> texts;
};

template <Enumeration E>
const EnumInfo& EnumOf() {
    static const EnumInfo& info = EnumInfo::For(typeid(E));
    return info;
}

template <Enumeration E>
std::string EnumName(E value) {
    return EnumOf<E>().NameOf(static_cast<int>(value));
}

namespace detail {
template <class E>
bool RegisterEnum(std::string_view name, std::string_view names, std::initializer_list<E> members) {
    std::vector<int> values;
    for (E member : members) values.push_back(static_cast<int>(member));
    EnumInfo::For(typeid(E)).SetMembers(name, names, values);
    return true;
}

template <class E>
bool RegisterEnumTexts(const char* kind, std::initializer_list<std::pair<E, const char*>> texts) {
    for (const auto& [member, text] : texts) EnumInfo::For(typeid(E)).texts[kind][static_cast<int>(member)] = text;
    return true;
}
}  // namespace detail

}  // namespace engine

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)
/// Declares a variable whose initialiser registers something before `main`.
#define ENGINE_REGISTRATION [[maybe_unused]] static const bool ENGINE_JOIN(registration, __COUNTER__)

/// In a source file: `ENGINE_ENUM(Face, Left, Right);` lets content and texts use the members' names.
#define ENGINE_ENUM(E, ...)                                                        \
    ENGINE_REGISTRATION = [] {                                                     \
        using enum E;                                                              \
        return ::engine::detail::RegisterEnum<E>(#E, #__VA_ARGS__, {__VA_ARGS__}); \
    }()

/// `ENGINE_ENUM_TEXTS(Face, "tooltip", {Left, "..."}, {Right, "..."});` attaches texts of one kind to members.
#define ENGINE_ENUM_TEXTS(E, kind, ...)                                     \
    ENGINE_REGISTRATION = [] {                                              \
        using enum E;                                                       \
        return ::engine::detail::RegisterEnumTexts<E>(kind, {__VA_ARGS__}); \
    }()
