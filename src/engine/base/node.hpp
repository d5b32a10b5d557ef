#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A piece of authored or stored data: nothing, a scalar, a list or a map, with the place it was read from.
/// Every accessor that finds something else than it expects throws a `ContentError` that names that place.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    Node() = default;
    /// A number, a bool or an unquoted word.
    static Node Plain(std::string text);
    /// A scalar that is text whatever it looks like.
    static Node String(std::string text);
    static Node List(std::vector<Node> items = {});
    static Node Map();

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsString() const { return IsScalar() && quoted; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    bool AsBool() const;
    /// Decimal, or hexadecimal after "0x".
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    int AsInt() const;
    /// Takes "inf", ".inf" and their negatives too.
    double AsDouble() const;
    float AsFloat() const;

    /// The items of a list; none for a null node.
    const std::vector<Node>& Items() const;
    /// The values of a map, in the order written, each with its `key`; none for a null node.
    const std::vector<Node>& Entries() const;
    /// The value of a map under `name`, or null.
    const Node* Find(std::string_view name) const;
    /// The value of a map under `name`, which must be there.
    const Node& At(std::string_view name) const;
    /// Fails if the map has any other key.
    void AllowKeys(std::initializer_list<std::string_view> names) const;

    void Append(Node item);
    void Set(std::string name, Node value);

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                  const std::vector<std::string>& known) const;
    /// Gives a made-up node the place of an authored one, for its errors.
    Node& PlaceAt(const Node& other);

    /// On one line, in the style it would be authored in.
    std::string ToText() const;

    /// Its key in the map that holds it.
    std::string key;
    /// The word after "!" in content. A written enumeration value carries its member's name here.
    std::string tag;
    std::shared_ptr<const std::string> file;
    int line = 0;

private:
    Kind kind = Kind::Null;
    bool quoted = false;
    std::string text;
    std::vector<Node> children;
};

}  // namespace engine
