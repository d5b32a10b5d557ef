/*
 * Compares texts piece by piece, where a piece is a run of digits or a run of other characters.
 * The first pair of pieces that differs decides; if none does, the text with fewer pieces comes
 * first.
 */
#include "util/text/natural_comparer.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/errors.hpp"
#include "util/collections/linq_ex.hpp"
#include "util/maths/between_util.hpp"

namespace kelbot {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::uint64_t> ParseNumber(std::string_view piece) {
    std::uint64_t number = 0;
    // A run of digits too large for 64 bits, such as 18446744073709551616, gives no number, and
    // the pair is then compared as text.
    if (std::from_chars(piece.data(), piece.data() + piece.size(), number).ec != std::errc()) return std::nullopt;
    return number;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values, which a plain char may hold, hence the cast
    // to unsigned.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

/// Numbers by value; words as in a dictionary, where case only breaks ties and the small letter comes first.
int ComparePieces(std::string_view x, std::string_view y) {
    const auto xNumber = ParseNumber(x);
    const auto yNumber = ParseNumber(y);
    // Only the value counts, so "01" and "1" are equal, and "file01" and "file1" compare as 0.
    if (xNumber && yNumber) return CompareTotal(*xNumber, *yNumber);
    const int order = CompareTotal(ToLower(x), ToLower(y));
    // The arguments are swapped because "A" has the smaller code: swapping puts "a" first.
    return order != 0 ? order : CompareTotal(y, x);
}

}  // namespace

const NaturalComparer& NaturalComparer::Default() {
    static constexpr NaturalComparer shared;
    return shared;
}

bool NaturalComparer::NumberCharBorder(char p, char n) { return IsDigit(p) != IsDigit(n); }

int NaturalComparer::Compare(std::string_view x, std::string_view y) const {
    const auto xPieces = LinqEx::SplitBy(x, NumberCharBorder);
    const auto yPieces = LinqEx::SplitBy(y, NumberCharBorder);
    for (std::size_t i = 0; i < std::min(xPieces.size(), yPieces.size()); ++i) {
        if (const int order = ComparePieces(xPieces[i], yPieces[i])) return order;
    }
    // "stage" has one piece and "stage2" has two, so "stage" comes first.
    return CompareTotal(xPieces.size(), yPieces.size());
}

int NaturalComparer::CompareUntyped(const std::any& x, const std::any& y) const {
    try {
        // The cast needs exactly std::string inside; a string literal stored as a pointer throws
        // as well.
        return Compare(std::any_cast<const std::string&>(x), std::any_cast<const std::string&>(y));
    } catch (const std::bad_any_cast& failure) {
        throw engine::ArgumentError("x, y", failure.what());
    }
}

}  // namespace kelbot
