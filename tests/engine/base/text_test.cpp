/*
 * Checks the engine's own text formatting, UTF-8 conversion and enumeration names. Damaged or
 * unknown input must give some readable text instead of failing.
 */
#include "support/game_test.hpp"

namespace engine {
namespace {

enum class Side { None = -1, Left, Right = 10 };
ENGINE_ENUM(Side, None, Left, Right);

TEST(Text, Formats) {
    // Placeholders without an argument or a closing brace stay as they are. Padding counts
    // characters, not bytes, and -0.001 at two places loses its sign.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1} {0} {2}", 2.f, true, Side::Right), "True 2 Right"},
        {Format("{0:F} {0:0.0} {0:.000} {0:P0}", 0.285f), "0.29 0.3 .285 29%"},
        {Format("{0:D3} {0:d} {1:N0} {2:X2}", -7, 1234567, 11), "-007 -7 1,234,567 0B"},
        {Format("{0:0.##} {1:00} {2:0.00}", 1.5, 4, -0.001f), "1.5 04 0.00"},
        {Format("[{0,3}|{0,-3}]", "コ"), "[  コ|コ  ]"},
        {Format("{{0}} {3} {x} {0", 1), "{0} {3} {x} {0"},
        {Format("%s%n{0}", -Math::Infinity), "%s%n-Infinity"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(Text, Utf8SurvivesDamage) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aéコ😀")), "aéコ😀");
    // The literal is split because "\xffa" would be read as one hexadecimal escape. The stray byte
    // and the cut-off sequence give one replacement mark each.
    EXPECT_EQ(DecodeUtf8("\xff"
                         "a\xe3\x82"),
              U"\ufffda\ufffd");
}

TEST(Text, EnumerationsListNegativeValuesLast) {
    EXPECT_EQ(EnumOf<Side>().members.back().name, "None");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(Side{3}), "3");
}

}  // namespace
}  // namespace engine
