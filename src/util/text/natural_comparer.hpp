#pragma once

#include <any>
#include <string_view>

namespace kelbot {

/// Orders texts as a person would: "stage2" comes before "stage10".
class NaturalComparer {
public:
    static const NaturalComparer& Default();

    /// Negative, zero or positive.
    int Compare(std::string_view x, std::string_view y) const;
    /// For values of unknown type; throws unless both are strings.
    int CompareUntyped(const std::any& x, const std::any& y) const;

    /// "Comes before", for the standard sorts.
    bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }

    static bool NumberCharBorder(char p, char n);
};

}  // namespace kelbot
