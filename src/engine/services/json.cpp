/*
 * Carries data between `Node` trees and JSON text by way of an ordered JSON value. `ToJson`
 * converts with `FromNode` and writes the result; `ParseJson` measures the nesting of the raw
 * text, parses it and converts with `ToNode`. Numbers and booleans pass through their written form
 * in both directions.
 */
#include "engine/services/json.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/data_limits.hpp"
#include "engine/base/errors.hpp"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Bad text gives a discarded value instead of an exception. That is neither a number nor a
// boolean, so `FromScalar` falls back to a string, while `ParseJson` tests for it.
Json Parse(std::string_view text) { return Json::parse(text, nullptr, /*allow_exceptions=*/false); }

Json FromScalar(const Node& node) {
    // A plain 12 or true is written bare, while a plain abc, or a string node that holds 12, is
    // written in quotes.
    if (!node.IsString()) {
        Json literal = Parse(node.Text());
        if (literal.is_number() || literal.is_boolean()) return literal;
    }
    return node.Text();
}

Json FromNode(const Node& node) {
    if (node.IsNull()) return nullptr;
    if (node.IsScalar()) return FromScalar(node);
    if (node.IsList()) {
        Json array = Json::array();
        for (const Node& item : node.Items()) array.push_back(FromNode(item));
        return array;
    }
    Json object = Json::object();
    for (const Node& entry : node.Entries()) object[entry.key] = FromNode(entry);
    return object;
}

Node ToNode(const Json& json) {
    if (json.is_null()) return {};
    if (json.is_string()) return Node::String(json.get<std::string>());
    // Null and strings are dealt with above, so parsed text leaves only numbers and booleans here,
    // and `dump` gives them unquoted.
    if (json.is_primitive()) return Node::Plain(json.dump());
    if (json.is_array()) {
        Node list = Node::List();
        for (const Json& item : json) list.Append(ToNode(item));
        return list;
    }
    Node map = Node::Map();
    for (const auto& member : json.items()) map.Set(member.key(), ToNode(member.value()));
    return map;
}

}  // namespace

std::string ToJson(const Node& node) {
    // A stray byte in one string must not cost the whole record.
    return FromNode(node).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

// A single loop without recursion, so that measuring deeply nested text uses no more stack than
// flat text. `{"a":[1,"["]}` gives 2, since the bracket in quotes does not count.
int JsonNesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') {
                // Skips the escaped character, so that `\"` does not end the string.
                ++i;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

Node ParseJson(std::string_view text) {
    // Reading and converting a value recurse, and a save nests no more than a few deep.
    if (JsonNesting(text) > DataLimits::kNesting) {
        throw ContentError(fmt::format("nested more than {} deep", DataLimits::kNesting));
    }
    const Json json = Parse(text);
    if (json.is_discarded()) throw ContentError("not JSON");
    return ToNode(json);
}

}  // namespace engine
