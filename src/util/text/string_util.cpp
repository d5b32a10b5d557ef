/*
 * Formats names and byte counts for display, and adds a line break to long texts. Both line-break
 * functions share one path and differ only in how they measure length.
 */
#include "util/text/string_util.hpp"

#include <algorithm>
#include <array>

#include "util/collections/ilist_util.hpp"

namespace kelbot::StringUtil {
namespace {

constexpr std::array<std::string_view, 6> RankTitles = {"B", "KiB", "MiB", "GiB", "TiB", "PiB"};

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsBeyondAscii(char c) { return (c & 0x80) != 0; }

int CountCharacters(std::string_view text) {
    // Every UTF-8 byte after a character's first has the form 10xxxxxx, so skipping those counts
    // characters.
    return static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

/// A tag runs from "<" to the next ">" on the same line.
int CountCharactersOutsideTags(std::string_view text) {
    // Starts from the full count and takes each tag off: "<b>Hi</b>" is 9 - 3 - 4 = 2.
    int count = CountCharacters(text);
    for (auto open = text.find('<'); open != text.npos;) {
        const auto close = text.find_first_of(">\n", open);
        // A "<" that is never closed is ordinary text and stays counted.
        if (close == text.npos) break;
        if (text[close] == '>') count -= CountCharacters(text.substr(open, close - open + 1));
        open = text.find('<', close);
    }
    return count;
}

}  // namespace

std::string NicifyVariableName(std::string_view text) {
    std::string nice;
    // Starting from a space keeps a leading capital from getting a space before it.
    char previous = ' ';
    for (const char c : text) {
        if (IsUpper(c) && IsLowerOrDigit(previous)) nice += ' ';
        nice += IsUpper(c) || IsLowerOrDigit(c) || IsBeyondAscii(c) ? c : ' ';
        // Keeps the original character, not the space written for it, so the "D" after "_" in
        // "SE_DECIDE" gets no second space.
        previous = c;
    }
    return nice;
}

std::string NicefyBytes(std::int64_t bytes) {
    constexpr std::int64_t step = 1024;
    // Negative amounts also end here and are shown in plain bytes.
    if (bytes < step) return std::to_string(bytes) + " " + std::string(RankTitles[0]);

    int rank = 1;
    // Stops while the value is still at least 1024, so that the remainder for the decimals is
    // left: 1048576 becomes 1024 at rank 2, shown as "1.000 MiB".
    for (; bytes >= step * step; bytes /= step) ++rank;
    // The largest remainder rounds to 999, so nothing carries into the whole part.
    const std::int64_t thousandths = (bytes % step * 1000 + step / 2) / step;
    // Adding 1000 and dropping the first digit keeps leading zeros: 1034 bytes leave 10
    // thousandths, 1010 becomes "010", and the text is "1.010 KiB".
    return std::to_string(bytes / step) + "." + std::to_string(1000 + thousandths).substr(1) + " " +
           std::string(IListUtil::At(RankTitles, rank));
}

std::string NewLineIfTooLong(std::string_view text, int maxLength, std::string_view newLineText,
                             const std::function<int(std::string_view)>& textLengthGetter) {
    const int length = textLengthGetter ? textLengthGetter(text) : CountCharacters(text);
    std::string result(text);
    // A text of exactly maxLength gets nothing appended.
    if (length > maxLength) result += newLineText;
    return result;
}

std::string NewLineIfTooLongExcludeXMLTag(std::string_view text, int maxLength, std::string_view newLineText) {
    return NewLineIfTooLong(text, maxLength, newLineText, CountCharactersOutsideTags);
}

}  // namespace kelbot::StringUtil
