#include "engine/services/json.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/errors.hpp"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Json Parse(std::string_view text) { return Json::parse(text, nullptr, /*allow_exceptions=*/false); }

Json FromScalar(const Node& node) {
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

Node ParseJson(std::string_view text) {
    const Json json = Parse(text);
    if (json.is_discarded()) throw ContentError("not JSON");
    return ToNode(json);
}

}  // namespace engine
