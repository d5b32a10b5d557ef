#pragma once

#include <string>
#include <string_view>

#include "engine/base/node.hpp"

namespace engine {

/// Compact JSON, with the members of each map in their order. `ToJson(WriteValue(record))` stores a described record.
std::string ToJson(const Node& node);
/// Throws a `ContentError` for text that is not JSON, or nests deeper than `DataLimits::kNesting`.
/// `ReadValue<Record>(ParseJson(text))` reads a record back.
Node ParseJson(std::string_view text);
/// How deep the lists and maps of a JSON text nest, whether or not it is valid: 1 for a flat record.
int JsonNesting(std::string_view text);

}  // namespace engine
