/*
 * Builds, reads and prints trees of authored data. Scalars stay text until an accessor parses
 * them, so a wrong value is reported by the code that asks for it. Readers check the kind or the
 * text and end in `Fail`, which throws with the node's place. Lists and maps share one vector of
 * children, and a map's children carry their own keys.
 */
#include "engine/base/node.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/base/errors.hpp"
#include "engine/base/text.hpp"

namespace engine {
namespace {

// A bad value under the key width gives "expected a number for 'width', found 'abc'", after the
// place that `Fail` puts in front.
[[noreturn]] void FailExpecting(const Node& node, std::string_view expected) {
    const std::string found = node.IsList() ? "a list" : node.IsMap() ? "a map" : "'" + node.ToText() + "'";
    node.Fail(
        fmt::format("expected {}{}, found {}", expected, node.key.empty() ? "" : " for '" + node.key + "'", found));
}

template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& value, Base... base) {
    // `from_chars` does not accept a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The whole text must be used up, so "12px" is refused, as is a number too large for its type.
    return error == std::errc() && end == text.data() + text.size();
}

template <class Number>
Number ParseReal(const Node& node, std::string_view text) {
    constexpr Number infinity = std::numeric_limits<Number>::infinity();
    // `from_chars` reads "inf" but not the spelling with a dot.
    if (text == ".inf" || text == "+.inf") return infinity;
    if (text == "-.inf") return -infinity;
    Number value = 0;
    if (!ParseWhole(text, value)) FailExpecting(node, "a number");
    return value;
}

}  // namespace

Node Node::Plain(std::string text) {
    Node node;
    node.kind = Kind::Scalar;
    node.text = std::move(text);
    return node;
}

// The mark shows only in `IsString`. The parsing accessors ignore it, so a quoted "12" still reads
// as a number.
Node Node::String(std::string text) {
    Node node = Plain(std::move(text));
    node.quoted = true;
    return node;
}

Node Node::List(std::vector<Node> items) {
    Node node;
    node.kind = Kind::List;
    node.children = std::move(items);
    return node;
}

Node Node::Map() {
    Node node;
    node.kind = Kind::Map;
    return node;
}

const std::string& Node::Text() const {
    if (!IsScalar()) FailExpecting(*this, "a text");
    return text;
}

bool Node::AsBool() const {
    // Other spellings such as "yes" or "TRUE" are refused. A null node has no text and fails too.
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    FailExpecting(*this, "true or false");
}

std::int64_t Node::AsInteger(std::int64_t min, std::int64_t max) const {
    std::int64_t value = 0;
    // The prefix is cut because `from_chars` does not take it: "0x1F" parses "1F" to 31. A sign
    // before the prefix is refused, since decimal parsing stops at the x.
    if (!(text.starts_with("0x") ? ParseWhole(text.substr(2), value, 16) : ParseWhole(text, value))) {
        FailExpecting(*this, "a whole number");
    }
    if (value < min || value > max) FailExpecting(*this, fmt::format("a number from {} to {}", min, max));
    return value;
}

int Node::AsInt() const {
    // The range check makes the cast lossless.
    return static_cast<int>(AsInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double Node::AsDouble() const { return ParseReal<double>(*this, text); }
float Node::AsFloat() const { return ParseReal<float>(*this, text); }

const std::vector<Node>& Node::Items() const {
    // Null passes as empty, so content may leave out the items altogether.
    if (!IsList() && !IsNull()) FailExpecting(*this, "a list");
    return children;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) FailExpecting(*this, "a map");
    return children;
}

const Node* Node::Find(std::string_view name) const {
    // Searches from the front through `Entries`, so it throws on a scalar or a list. The pointer
    // leads into this node's children and is good only until they change.
    const auto found = std::ranges::find(Entries(), name, &Node::key);
    return found == children.end() ? nullptr : &*found;
}

const Node& Node::At(std::string_view name) const {
    const Node* found = Find(name);
    if (!found) Fail(fmt::format("'{}' is missing", name));
    return *found;
}

void Node::AllowKeys(std::initializer_list<std::string_view> names) const {
    for (const Node& entry : Entries()) {
        if (std::ranges::find(names, entry.key) == names.end()) {
            // Fails on the entry, not the map, so that the error names the place of the unknown
            // key.
            entry.FailUnknown("key", entry.key, {names.begin(), names.end()});
        }
    }
}

void Node::Append(Node item) {
    // A null node becomes a list with its first item. `Set` makes a map in the same way.
    kind = Kind::List;
    children.push_back(std::move(item));
}

void Node::Set(std::string name, Node value) {
    kind = Kind::Map;
    value.key = std::move(name);
    // The search uses `value.key` because `name` has been moved from. A value already under that
    // key is replaced where it stands, which keeps the order and keeps keys unique.
    const auto found = std::ranges::find(children, value.key, &Node::key);
    (found == children.end() ? children.emplace_back() : *found) = std::move(value);
}

std::string Node::Where() const { return file ? fmt::format("{}:{}", *file, line) : "data"; }

void Node::Fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", Where(), message)); }

void Node::FailUnknown(std::string_view what, std::string_view name, const std::vector<std::string>& known) const {
    Fail(UnknownName(what, name, known));
}

Node& Node::PlaceAt(const Node& other) {
    // Children keep their own places.
    file = other.file;
    line = other.line;
    return *this;
}

std::string Node::ToText() const {
    if (IsNull()) return "null";
    if (IsScalar()) return text;
    std::string inside;
    for (const Node& child : children) {
        // The address comparison finds the first child, which gets no separator. Nested nodes
        // print as {a: 1, b: [2, 3]}, without quotes or tags.
        inside += (&child == children.data() ? "" : ", ") + (IsMap() ? child.key + ": " : "") + child.ToText();
    }
    return IsMap() ? "{" + inside + "}" : "[" + inside + "]";
}

}  // namespace engine
