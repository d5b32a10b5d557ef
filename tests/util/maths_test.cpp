/*
 * Checks the arithmetic helpers at the places where they are easy to get wrong, such as range
 * ends, NaN, halves, empty sizes and degenerate curves. Most expected values are worked out by
 * hand. Curve lengths are measured a second way, by walking along the curve. The time cycles at
 * the end carry state from one call to the next, so the order of their calls matters.
 */
#include <gmock/gmock.h>

#include "util/components/time_cycles.hpp"
#include "util/maths/bezier.hpp"
#include "util/maths/bounds_util.hpp"
#include "util/maths/min_max.hpp"
#include "util/maths/operators.hpp"
#include "util/maths/position_util.hpp"
#include "util/maths/rect_util.hpp"
#include "util/maths/vector2_cases.hpp"
#include "util/maths/vector_util.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;

TEST(Ranges, EndsAreIncludedOrNotAndNanIsLowest) {
    const auto range = ReadValue<MinMax>(ParseYaml("{min: 2, max: 5}", "test.yaml"));
    const auto tests = [&](float value) {
        return std::array{range.IsBetweenII(value), range.IsBetweenIE(value), range.IsBetweenEI(value),
                          range.IsBetweenEE(value)};
    };
    EXPECT_THAT(tests(2), ElementsAre(true, true, false, false));
    EXPECT_THAT(tests(5), ElementsAre(true, false, true, false));
    EXPECT_THAT(tests(NAN), testing::Each(false));
    // NaN as the lower end lies below everything, so 0 is inside, whereas NaN as the value is
    // below the minimum.
    EXPECT_TRUE(BetweenUtil::IsBetweenII(0.f, NAN, 1));
    EXPECT_TRUE(range.IsBetweenII(range.RandomValue()));
    // The ends are the wrong way round. The minimum is applied first, so 3 is raised to 5 and not
    // lowered to 2.
    EXPECT_EQ(MinMaxInt(5, 2).Clamp(3), 5);
}

TEST(Operators, CalculateAndCompare) {
    // The remainder takes the sign of the dividend, so it is -1 and not 2.
    EXPECT_EQ(MathOperatorUtil::CalcFloat(MathOperator::Modulate, -7, 3), -1);
    EXPECT_EQ(MathOperatorUtil::CalcVector2(MathOperator::Division, {1, 1}, {0, 2}).x, Math::Infinity);
    EXPECT_EQ(MathOperatorUtil::CalcVector3(MathOperator::Multiply, {1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));

    std::string table;
    for (int op = 0; op < 6; ++op) {
        table += CompareOperatorUtil::ToSymbol(CompareOperator(op));
        // Adds one digit each for 4, 5 and 6 compared with 5, so "equal" reads 010.
        for (int left : {4, 5, 6}) table += CompareOperatorUtil::Compare(left, CompareOperator(op), 5) ? "1" : "0";
    }
    EXPECT_EQ(table, "＝010≠101＜100≦110＞001≧011");

    EXPECT_THROW(MathOperatorUtil::CalcFloat(MathOperator(5), 1, 1), RangeError);
    EXPECT_THROW(MathOperatorUtil::ToSymbol(MathOperator(5)), RangeError);
    EXPECT_THROW(CompareOperatorUtil::Compare(CompareOperator(6), 1, 1), InvalidSwitchException);
}

TEST(Grids, HalvesGoToTheEvenCell) {
    EXPECT_EQ(VectorUtil::roundToGrid(Vector3(2.5f, 3.5f, -2.5f), Vector3::One), Vector3(2, 4, -2));
    // The grid starts at 1: (7 - 1) / 5 = 1.2 rounds to 1, and 1 * 5 + 1 = 6. A grid size of 0
    // gives 0 instead of a division by zero.
    EXPECT_EQ(MathfUtil::roundToGrid(7, 5, 1), 6);
    EXPECT_EQ(MathfUtil::roundToGrid(7, 0), 0);
}

TEST(Rects, AnchorsAndSplits) {
    const Rect rect(10, 0, 300, 0);
    // The x of 400 lies beyond the right edge at 310 and is held at 1. The height is 0, so the y
    // anchor is 0 instead of a division by it.
    EXPECT_EQ(RectUtil::PositionToAnchor(rect, {400, 7}), Vector2(1, 0));
    EXPECT_EQ(RectUtil::AnchorToPosition(rect, {-1, 0}), Vector2(10, 0));
    // The third part has no weight and counts as 1. The shares of 300 are therefore 1/4, 2/4 and
    // 1/4.
    EXPECT_THAT(RectUtil::SplitFixedWidthRects(rect, 3, std::array{1.f, 2.f}),
                ElementsAre(Rect(10, 0, 75, 0), Rect(85, 0, 150, 0), Rect(235, 0, 75, 0)));
    Rect left, right;
    RectUtil::SplitRectHorizontalFromMaxSide(rect, left, right, 100);
    EXPECT_EQ(right, Rect(210, 0, 100, 0));

    const Bounds merged = BoundsUtil::Merge({{0, 0}, {2, 2}}, {{5, 0}, {2, 4}});
    EXPECT_EQ(merged, Bounds::FromMinMax({-1, -2}, {6, 2}));
    // The point is 3 to the right of the box and 4 above it, which makes 5.
    EXPECT_FLOAT_EQ(BoundsUtil::Distance(merged, {9, 6}), 5);
}

TEST(Bezier, LengthAgreesWithAFineWalkAlsoForPointsInALine) {
    // Besides one ordinary curve, these have control points in a line, on an end point or beyond
    // it, where the curve turns back on itself.
    const std::array<Vector2, 3> curves[] = {
        {{{0, 0}, {1, 3}, {4, 1}}}, {{{0, 0}, {1, 0}, {2, 0}}}, {{{0, 0}, {3, 0}, {4, 0}}}, {{{0, 0}, {0, 0}, {4, 0}}},
        {{{0, 0}, {4, 0}, {4, 0}}}, {{{0, 0}, {6, 0}, {2, 0}}}, {{{0, 0}, {2, 2}, {0, 0}}}, {{{.1f, .2f}, {.7f, .9f}, {.7f, .9f}}}};
    for (const auto& [a, b, c] : curves) {
        float walked = 0;
        // The counter is a float so that i / 1000 is not an integer division.
        for (float i = 0; i < 1000; ++i) {
            walked += Vector3::Distance(Bezier::GetBezierCurve3DPoint(a, b, c, i / 1000),
                                        Bezier::GetBezierCurve3DPoint(a, b, c, (i + 1) / 1000));
        }
        EXPECT_NEAR(Bezier::CalcBezierCurve2DLength(a, b, c), walked, 1e-3) << ToText(b) << ToText(c);
    }
}

TEST(Bezier, SolvesCubicsWithRealAndComplexRoots) {
    Vector2 first, second;
    Vector3 third;
    // This is 2(x - 1)(x - 2)(x - 3). Each root comes as a real and an imaginary part, and the
    // order is checked as well.
    Bezier::CubicEqualtion(2, -12, 22, -12, first, second, third);
    EXPECT_THAT((std::array{first, second, third.XY()}), ElementsAre(Vector2(3, 0), Vector2(1, 0), Vector2(2, 0)));
    // This is (x + 2)(x * x + 1), with the roots -2, i and -i.
    Bezier::CubicEqualtion(1, 2, 1, 2, first, second, third);
    EXPECT_THAT((std::array{first, second, third.XY()}),
                testing::UnorderedElementsAre(Vector2(-2, 0), Vector2(0, 1), Vector2(0, -1)));
}

TEST(Positions, VerticalTestsSpeakOfSelfAndHorizontalOnesOfTheOther) {
    EXPECT_TRUE(PositionUtil::IsUpperSide({0, 5}, {0, 0}, 1));
    EXPECT_TRUE(PositionUtil::IsRightSide({0, 0}, {5, 0}, 1));
    // A distance equal to the margin is not enough.
    EXPECT_FALSE(PositionUtil::IsRightSide({0, 0}, {1, 0}, 1));
    EXPECT_TRUE(PositionUtil::IsBackwardSide(false, {0, 0}, {5, 0}, 1));
}

TEST(Vector2Cases, MatchApproximatelyAndNeverAtInfinity) {
    EXPECT_EQ(Vector2CasesUtil::ToCases({0.000001f, 1}), Vector2Cases::Up);
    EXPECT_EQ(Vector2CasesUtil::ToCases({1, 1}), Vector2Cases::One);
    // The four-way form knows no diagonals, so (1, 1) has no case there.
    EXPECT_EQ(Vector2CasesUtil::ToCases4Way({1, 1}), Vector2Cases::Other);
    EXPECT_EQ(Vector2CasesUtil::ToCases({Math::Infinity, Math::Infinity}), Vector2Cases::Other);
    EXPECT_THROW(Vector2CasesUtil::ToVector2(Vector2Cases::Other), Error);
}

TEST(Cycles, CountIntervals) {
    DeltaTimeCycle exact(1, false), skipping(1, true);
    // The first keeps the 0.5 left after two intervals. The second reports one interval however
    // many have passed, and drops the rest.
    EXPECT_EQ(exact.GetCycleCount(2.5f), 2);
    EXPECT_EQ(exact.Time(), 0.5f);
    EXPECT_EQ(skipping.GetCycleCount(2.5f), 1);
    EXPECT_EQ(skipping.Time(), 0);
    EXPECT_THROW(DeltaTimeCycle(0, false), ArgumentError);
    // Too fine an interval to take away one at a time still ends, and keeps less than an interval.
    DeltaTimeCycle fine(1e-7f, false);
    EXPECT_NEAR(fine.GetCycleCount(10), 1e8, 1e2);
    EXPECT_GT(fine.Time(), 0);
    EXPECT_LE(fine.Time(), 1e-7f);

    TimeCycle cycle(1);
    cycle.Reset(10);
    // Takes points in time, not differences, and the first interval counts at once. Intervals fall
    // at 10, 11 and 12, so the calls find 1, 0 and 2. The braces guarantee that they run from left
    // to right.
    EXPECT_THAT((std::array{cycle.GetCycleCount(10.5f), cycle.GetCycleCount(10.9f), cycle.GetCycleCount(12.5f)}),
                ElementsAre(1, 0, 2));
}

}  // namespace
}  // namespace kelbot
