#include "engine/widgets/line_breaking.hpp"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartsLine =
    U"、。，．・：；？！゛゜ヽヾゝゞ々ー～〜…‥’”）〕］｝〉》」』】％"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
    U",.:;?!)]}%";
constexpr std::u32string_view kNeverEndsLine = U"‘“（〔［｛〈《「『【＄￥([{";

bool IsOneOf(char32_t code, std::u32string_view set) { return set.find(code) != std::u32string_view::npos; }

/// Kana, kanji and full-width forms: scripts written without blanks.
bool IsWide(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

}  // namespace

bool IsBlank(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000'; }

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after) || IsOneOf(after, kNeverStartsLine) || IsOneOf(before, kNeverEndsLine)) return false;
    if (IsBlank(before) || IsWide(before) || IsWide(after)) return true;
    return before == U'-' && !IsDigit(after);  // "1-2" and "-5" stay whole
}

}  // namespace engine
