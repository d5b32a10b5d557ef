#pragma once

#include <array>
#include <charconv>
#include <string>

/// Appends a number to a text without making a string for it.
namespace kelbot::IntToStringFast {

/// Room for a sign and ten digits.
using CharCache = std::array<char, 11>;

inline void AppendFast(std::string& builder, int value, CharCache& charCache) {
    char* const first = charCache.data();
    builder.append(first, std::to_chars(first, first + charCache.size(), value).ptr);
}

inline void AppendFast(std::string& builder, int value) {
    CharCache defaultCharCache;
    AppendFast(builder, value, defaultCharCache);
}

}  // namespace kelbot::IntToStringFast
