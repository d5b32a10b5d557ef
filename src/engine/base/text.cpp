/*
 * Turns values into text by authored patterns, and holds the small text tools that this and other
 * code need. A pattern is scanned from left to right; each braced item picks an argument, which
 * renders itself by its style and is then padded to a width. Numbers go through their shortest
 * decimal text first, then through a lettered style or a picture. Splitting, trimming, UTF-8
 * conversion and the nearest-name message stand on their own.
 */
#include "engine/base/text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <numeric>

namespace engine {
namespace {

/// Bounds the widths and digit counts that an authored pattern can ask for.
constexpr int maxPlaces = 99;

// Accepts only text that is a number from end to end: "12a", " 5", "+5" and an empty text give
// nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

/// Halves round away from zero, and a value that rounds to zero has no sign.
std::string Fixed(double value, int decimals) {
    // For example, 1.005 * 100 is held as 100.49999999999999; the nudge lifts it past 100.5, so
    // two decimals give 1.01 and not 1.00.
    const double unit = std::pow(10.0, decimals);
    // The nudge makes up for a half that binary holds as slightly less.
    const double rounded = std::round(value * unit * (1 + 1e-15)) / unit;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::size_t IntegerStart(const std::string& number) { return number.starts_with('-') ? 1 : 0; }
std::size_t IntegerEnd(const std::string& number) { return std::min(number.find('.'), number.size()); }

// Zeros go after the sign, so "-7" with 3 digits becomes "-007". The min keeps the unsigned
// subtraction from wrapping when enough digits are present.
std::string PadInteger(std::string number, std::size_t digits) {
    const std::size_t present = IntegerEnd(number) - IntegerStart(number);
    return number.insert(IntegerStart(number), digits - std::min(digits, present), '0');
}

// Works from the right, so a comma put in does not shift the places still to come: "1234567.5"
// becomes "1234,567.5", then "1,234,567.5". The bound keeps a comma from landing first or just
// after a minus sign.
std::string Grouped(std::string number) {
    for (std::size_t at = IntegerEnd(number); at > IntegerStart(number) + 3;) number.insert(at -= 3, 1, ',');
    return number;
}

/// A picture such as "0.00", ".000" or "#,0.#": a 0 is a digit always shown, a # one shown when it matters.
std::string Picture(double value, std::string_view picture) {
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point, the min makes this start at the end and yield an empty fraction, where
    // substr would throw for a start beyond it.
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    std::string number = Fixed(value, std::min<int>(fraction.size(), maxPlaces));
    // Rounds to every place in the picture first, then drops at most one trailing zero for each #.
    // With "#,0.0#", 1234.5 goes from "1234.50" to "1234.5" and ends as "1,234.5".
    for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && number.ends_with('0'); --optional) {
        number.pop_back();
    }
    if (number.ends_with('.')) number.pop_back();
    // A lone leading zero goes first and comes back only if the whole part asks for it, so 0.5 is
    // ".500" under ".000" but "0.5" under "0.0".
    if (number[IntegerStart(number)] == '0') number.erase(IntegerStart(number), 1);
    number = PadInteger(number, std::ranges::count(whole, '0'));
    return whole.find(',') == whole.npos ? number : Grouped(number);
}

template <class Number>
std::string NumberText(Number value, std::string_view style) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const std::string shortest = fmt::format("{}", value);
    if (style.empty()) return shortest;

    // The decimal that a float stands for, so that 0.285f rounds as 0.285 does.
    double decimal = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), decimal);
    if (style.find_first_not_of("0#.,") == style.npos) return Picture(decimal, style);

    // A missing or unreadable count falls back to the usual one: "F" gives 2 decimals, "F0" none,
    // and "F500" is held to 99.
    const auto digits = [&](int usual) { return std::clamp(ParseInt(style.substr(1)).value_or(usual), 0, maxPlaces); };
    switch (std::toupper(static_cast<unsigned char>(style[0]))) {
        case 'D': return PadInteger(shortest, digits(0));
        case 'F': return Fixed(decimal, digits(2));
        case 'N': return Grouped(Fixed(decimal, digits(2)));
        case 'P': return Fixed(decimal * 100, digits(2)) + "%";
        case 'X':
            // Only integers have a hexadecimal form; other numbers leave the switch and come out
            // in their shortest form, as with an unknown letter. The case of the letter sets the
            // case of the digits.
            if constexpr (std::is_integral_v<Number>) {
                return PadInteger(style[0] == 'X' ? fmt::format("{:X}", value) : fmt::format("{:x}", value), digits(0));
            }
    }
    return shortest;
}

/// `item` is what stands between the braces: index[,width][:style].
std::optional<std::string> FormatItem(std::string_view item, std::initializer_list<FormatArgument> arguments) {
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view style = item.substr(std::min(head.size() + 1, item.size()));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : ParseInt(Trim(head.substr(comma + 1)));
    // An empty result tells the caller to leave the item as written.
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) return {};

    const std::string text = arguments.begin()[*index].ToText(style);
    // Clamping comes before abs, which cannot represent the opposite of the lowest int.
    const int places = std::abs(std::clamp(*width, -maxPlaces, maxPlaces));
    // Width counts code points rather than bytes, so accented text lines up. Text longer than the
    // width is not cut.
    const std::string padding(std::max<std::ptrdiff_t>(places - std::ssize(DecodeUtf8(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

// Counts the insertions, deletions and replacements between two names, ignoring ASCII case, with a
// single row of the usual table. Before each letter of `a`, row[j] is the distance from the
// letters already taken to the first j of `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const bool same = std::tolower(letter) == std::tolower(static_cast<unsigned char>(b[j - 1]));
            // The exchange hands back the old row[j], which the next column needs as its diagonal
            // after this cell is overwritten.
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + !same}));
        }
    }
    return row.back();
}

}  // namespace

// Vectors and colors become text at once, so a style given for them later has no effect.
FormatArgument::FormatArgument(Vector2 vector) : value(Format("({0:F1}, {1:F1})", vector.x, vector.y)) {}

FormatArgument::FormatArgument(Vector3 vector)
    : value(Format("({0:F1}, {1:F1}, {2:F1})", vector.x, vector.y, vector.z)) {}

FormatArgument::FormatArgument(Color color)
    : value(Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", color.r, color.g, color.b, color.a)) {}

std::string FormatArgument::ToText(std::string_view style) const {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return NumberText(*integer, style);
    if (const auto* single = std::get_if<float>(&value)) return NumberText(*single, style);
    if (const auto* wide = std::get_if<double>(&value)) return NumberText(*wide, style);
    return std::get<std::string>(value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        // An item ends at the first closing brace. If it cannot be filled in, only its opening
        // brace is copied below and scanning goes on, so "{9}" with one argument stays "{9}".
        // Inserted text is not scanned again.
        const std::size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        if (close != pattern.npos) {
            if (const auto text = FormatItem(pattern.substr(1, close - 1), arguments)) {
                result += *text;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        result += pattern[0];
        // A doubled brace is written once: "{{0}}" comes out as "{0}", because "{0" is no valid
        // index.
        pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
    return result;
}

// Gives one piece more than there are separators, so an empty text yields one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

// The result views the caller's characters and must not outlive them. For all-blank text the last
// search gives npos, and adding 1 wraps it to 0, an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            result += lead;
            continue;
        }
        // Counts the continuation bytes to expect; -1 marks a byte that cannot start a character,
        // including 0xc0 and 0xc1, which could only spell ASCII the long way.
        int missing = lead >= 0xf8 ? -1 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc2 ? 1 : -1;
        char32_t code = missing < 0 ? 0 : lead & (0x3f >> missing);
        // Bytes e2 82 ac build 0x2, 0x82, then 0x20ac. A byte that does not continue the character
        // stays unread, so a cut-off one costs a single U+FFFD and decoding resumes there.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            code = code << 6 | (text[i++] & 0x3f);
        }
        result += missing == 0 && code <= 0x10ffff ? code : U'\ufffd';
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned leads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string result;
    for (const char32_t code : text) {
        int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The lead byte marks the length and takes the top bits, and six bits go to each following
        // byte: 0x20ac gives e2, then 82 and ac.
        result += static_cast<char>(leads[following] | code >> (6 * following));
        while (following-- > 0) result += static_cast<char>(0x80 | (code >> (6 * following) & 0x3f));
    }
    return result;
}

std::string UnknownName(std::string_view what, std::string_view name, const std::vector<std::string>& known) {
    const std::string message = fmt::format("unknown {} '{}'", what, name);
    // With no candidates there is no nearest element to dereference. Among equally near names the
    // first one wins.
    if (known.empty()) return message;
    const auto distance = [&](const std::string& candidate) { return EditDistance(name, candidate); };
    return fmt::format("{}; the nearest is '{}'", message, *std::ranges::min_element(known, {}, distance));
}

}  // namespace engine
