/*
 * Checks a simulated rope through the points that it hands to its line renderer: the ends stay on
 * their objects, the middle sags, and the object at the end turns with the rope. The tests change
 * the ends or the point count while the rope runs, then let frames pass before reading the line,
 * since it is redrawn from the simulation.
 */
#include "character/character_test.hpp"
#include "engine/render/line_renderer.hpp"
#include "stage/gimmicks/decor/rope_2d.hpp"

namespace kelbot {
namespace {

class RopeTest : public CharacterTest {
protected:
    Rope2D& LoadRope(const std::string& fields) {
        Load("objects:\n  - {name: A}\n  - {name: B, position: [5, 0]}\n  - {name: Hook}\n"
             "  - {name: Rope, position: [9, 9], components: [LineRenderer, Rope2D: {" + fields + "}]}");
        return Get<Rope2D>("Rope");
    }
    const std::vector<Vector3>& Line() { return Get<LineRenderer>("Rope").positions; }
};

TEST_F(RopeTest, SagsBetweenItsEndsAndTurnsWhatHangsOnIt) {
    Rope2D& rope = LoadRope("ropeStart: A, ropeEnd: B, ropeEndOwner: Hook, damping: 5, paddingEnd: true");
    Wait(3);
    ASSERT_EQ(Line().size(), 35u);
    EXPECT_EQ(Line().front(), Vector3(0, 0));
    EXPECT_EQ(Line().back(), Vector3(5, 0));
    EXPECT_THAT(Line()[17].XY(), IsNear(2.5f, -3.2f, 0.3f));

    // With the ends 12 apart the rope hangs straight, so point 17 of 0 to 34 lies halfway, at -6.
    // The hook's 90 degrees point from the end back up the rope.
    MoveTo("B", {0, -12});
    Wait(3);
    EXPECT_THAT(Line()[17].XY(), IsNear(0, -6, 0.4f));
    EXPECT_NEAR(Find("Hook").GetTransform().EulerAngles().z, 90, 1);

    rope.segmentCount = 5;
    rope.constraintQuality = 0;
    Frames();
    ASSERT_EQ(Line().size(), 5u);
    // A new count lays the points out evenly, 12 / 4 = 3 apart, and one frame without constraint
    // passes hardly moves them.
    EXPECT_THAT(Line()[1].XY(), IsNear(0, -3, 0.03f));
}

TEST_F(RopeTest, AMissingEndStartsWhereTheOtherIs) {
    const std::pair<std::string, Vector2> cases[] = {{"ropeStart: B", {5, 0}}, {"ropeEnd: B", {5, 0}}, {"", {9, 9}}};
    for (const auto& [ends, place] : cases) {
        Rope2D& rope = LoadRope(ends);
        rope.Initialize();
        EXPECT_EQ(rope.ropeSegments.front().position, place);
        EXPECT_EQ(rope.ropeSegments.back().position, place);
        Frames(3);
    }
}

TEST_F(RopeTest, CopesWithTooFewPoints) {
    Rope2D& rope = LoadRope("ropeStart: A, ropeEnd: B, ropeEndOwner: Hook, paddingEnd: true");
    for (const int count : {0, 1, 2}) {
        rope.segmentCount = count;
        Frames(2);
        EXPECT_EQ(std::ssize(Line()), count);
    }
    // With two points the rope runs straight from A to B, so the way back points along -x. That is
    // 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(Find("Hook").GetTransform().EulerAngles().z), 180, 0.01f);
}

}  // namespace
}  // namespace kelbot
