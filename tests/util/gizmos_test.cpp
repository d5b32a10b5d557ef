/*
 * Draws an arc and an arrow and checks the recorded debug lines for where they start and end.
 */
#include "engine/render/debug_lines.hpp"
#include "support/game_test.hpp"
#include "util/components/gizmos_ex.hpp"

namespace kelbot {
namespace {

using GizmosTest = GameTest;

TEST_F(GizmosTest, AnArcRunsFromItsAngleAndAnArrowEndsAtItsTip) {
    DebugLines::SetShown(true);
    GizmosEx::DrawArc({1, 1}, Vector3::Right, Vector3::Forward, 2, 0, 90);
    ASSERT_EQ(DebugLines::Lines().size(), 36u);
    // The arc has its centre at (1, 1) and radius 2, so a quarter turn leads from (3, 1) to (1,
    // 3).
    EXPECT_EQ(DebugLines::Lines().front().from, Vector3(3, 1));
    EXPECT_EQ(DebugLines::Lines().back().to, Vector3(1, 3));

    GizmosEx::DrawArrow({0, 0}, {4, 0});
    const DebugLines::Line barb = DebugLines::Lines().back();
    EXPECT_NEAR(Vector3::Distance(barb.from, {3, 0}), 0.25, 1e-5);
    EXPECT_EQ(barb.to, Vector3(4, 0));
}

}  // namespace
}  // namespace kelbot
