/*
 * Checks enum tables and the texts attached to them, annotation identities, and the formatting,
 * measuring and ordering of strings. Errand is the shared sample for the enum tests: its values,
 * names and texts are registered once, and the tests read them back through several lookups whose
 * lists run in parallel. The remaining tests are independent of it and mostly pin edge values.
 */
#include <gmock/gmock.h>

#include <climits>

#include "util/annotations/control_attributes.hpp"
#include "util/annotations/decoration_attributes.hpp"
#include "util/components/lifetime.hpp"
#include "util/enums/fast_enum_engine.hpp"
#include "util/errors/exeption_helper.hpp"
#include "util/text/int_to_string_fast.hpp"
#include "util/text/natural_comparer.hpp"

namespace kelbot {

// Unknown is declared first but is negative, so declaration order and list order differ.
enum class Errand { Unknown = -1, WaitForSpawn = 0, SE_DECIDE = 10, Step2Go = 20 };
ENGINE_ENUM(Errand, Unknown, WaitForSpawn, SE_DECIDE, Step2Go);
// SE_DECIDE has an empty text, while Unknown and Step2Go have none; the tests rely on that
// difference.
ENGINE_ENUM_TEXTS(Errand, EnumNameAttribute::kind, {WaitForSpawn, "wait"}, {SE_DECIDE, ""});
ENGINE_ENUM_TEXTS(Errand, EnumTooltipAttribute::kind, {WaitForSpawn, "Stands still"});
ENGINE_ENUM_TEXTS(Errand, EnumTypeAttribute::kind, {Step2Go, "Lifetime"});

namespace {

using testing::ElementsAre;

TEST(Enums, ListsShareOneOrderWithNegativeValuesLast) {
    // The other lists follow this order, so index 0 is WaitForSpawn and index 3 is Unknown in each
    // of them. The name list shows an absent text as an empty one.
    EXPECT_THAT(FastEnum<Errand>::GetIntValues(), ElementsAre(0, 10, 20, -1));
    EXPECT_THAT(FastEnumEngine<Errand>::GetNicifiedNames(),
                ElementsAre("Wait For Spawn", "SE DECIDE", "Step2 Go", "Unknown"));
    EXPECT_THAT(FastEnumEngine<Errand>::GetEnumNameAttributes(), ElementsAre("wait", "", "", ""));
    EXPECT_EQ(FastEnumEngine<Errand>::GetEnumNameTooltipGUIContents()[0].tooltip, "Stands still");
    EXPECT_THAT(EnumUtil::GetTypesFromAttribute<Errand>(), ElementsAre(nullptr, nullptr, &TypeOf<Lifetime>(), nullptr));
}

TEST(Enums, AnAbsentTextIsNotAnEmptyOne) {
    EXPECT_EQ(EnumUtil::GetStringFromAttribute<EnumNameAttribute>(Errand::Step2Go, "x"), "x");
    EXPECT_EQ(EnumUtil::GetStringFromAttribute<EnumNameAttribute>(Errand::SE_DECIDE, "x"), "");
    // WaitForSpawn has a name and a tooltip, and both are found through EnumStringAttribute.
    EXPECT_EQ(EnumUtil::GetAttributes<EnumStringAttribute>(Errand::WaitForSpawn).size(), 2u);
    EXPECT_EQ(EnumUtil::GetName(static_cast<Errand>(5)), std::nullopt);
    // Unlike the plain name list, labels keep an empty text apart from an absent one.
    EXPECT_THAT(*CPNamedEnumPopup(&EnumOf<Errand>()).Labels(), ElementsAre("wait", "", std::nullopt, std::nullopt));
    EXPECT_EQ(FastEnum<>::GetNames(&EnumInfo::For(typeid(int))), nullptr);
}

TEST(Enums, AnUnhandledValueIsNamedInTheError) {
    EXPECT_THAT([] { ExeptionHelper::InvalidSwitch("errand", Errand::Step2Go); },
                testing::ThrowsMessage<InvalidSwitchException>(
                    testing::StrEq("switch( errand )は case kelbot::Errand.Step2Goをサポートしていません。")));
}

TEST(Annotations, AFreshIdentityLeavesTheGeneratorAlone) {
    using Annotation = CompositePropertyAttributeBaseWithGUID;
    // Creating identities must not advance the shared generator, or seeded sequences would shift.
    const Random::State before = Random::GetState();
    EXPECT_NE(Annotation(0, Annotation::Phase::Header).guid, Annotation(0, Annotation::Phase::Header).guid);
    EXPECT_EQ(Random::GetState(), before);
}

TEST(StringUtil, WritesByteSizes) {
    // The unit is chosen before rounding: 1048575 is one byte short of a MiB and stays 1023.999
    // KiB. 1088 / 1024 is exactly 1.0625, a tie that rounds up to 1.063. Negative sizes stay in
    // plain bytes.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, "-5 B"},        {1023, "1023 B"},          {1024, "1.000 KiB"},    {1536, "1.500 KiB"},
        {2047, "1.999 KiB"}, {1048575, "1023.999 KiB"}, {3 << 20, "3.000 MiB"}, {1088, "1.063 KiB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(StringUtil::NicefyBytes(bytes), text);
    EXPECT_THROW(StringUtil::NicefyBytes(INT64_MAX), RangeError);
}

TEST(StringUtil, MeasuresCharactersOutsideTags) {
    // The word has three characters but nine bytes in UTF-8, so a limit of 3 fits only if
    // characters are counted. The break is appended at the end, not inserted at the limit.
    EXPECT_EQ(StringUtil::NewLineIfTooLong("ほこり", 3, "|"), "ほこり");
    EXPECT_EQ(StringUtil::NewLineIfTooLong("ほこり", 2, "|"), "ほこり|");
    EXPECT_EQ(StringUtil::NewLineIfTooLongExcludeXMLTag("<color=red>dust</color>", 4, "|"), "<color=red>dust</color>");
    // Without the tag, five characters remain, one over the limit; the lone angle bracket counts
    // as text.
    EXPECT_EQ(StringUtil::NewLineIfTooLongExcludeXMLTag("<b>a < b", 4, "|"), "<b>a < b|");
}

TEST(IntToStringFast, AppendsEveryInt) {
    std::string text;
    // INT_MIN has no positive counterpart in int, so its digits cannot come from simply negating
    // it.
    for (const int value : {0, INT_MIN, 42}) IntToStringFast::AppendFast(text, value);
    EXPECT_EQ(text, "0-214748364842");
}

TEST(NaturalComparer, OrdersNumbersByValue) {
    std::vector<std::string> names = {"stage10", "Stage3", "abc1", "stage2", "", "abc"};
    std::ranges::sort(names, NaturalComparer::Default());
    // Letter case is decided before the number: Stage3 follows stage10, although 3 is less than
    // 10.
    EXPECT_THAT(names, ElementsAre("", "abc", "abc1", "stage2", "stage10", "Stage3"));
    // Leading zeros are ignored, so two different strings can compare as equal.
    EXPECT_EQ(NaturalComparer::Default().Compare("a01", "a1"), 0);
    EXPECT_THROW(NaturalComparer::Default().CompareUntyped(std::string("a"), 1), ArgumentError);
}

}  // namespace
}  // namespace kelbot
