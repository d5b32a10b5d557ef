/*
 * Checks that contact and collider queries fill caller-owned or shared arrays, growing them when
 * too small and leaving them long when too big. The fixture builds a body, a floor and a trigger,
 * then steps the physics so that contacts exist before a query runs. For the caller-owned arrays
 * the returned count, not the array's size, tells how many entries are valid.
 */
#include "support/game_test.hpp"
#include "util/physics/collider_2d_util.hpp"
#include "util/physics/collision_2d_util.hpp"
#include "util/physics/rigidbody_2d_util.hpp"

namespace kelbot {
namespace {

/// A body of three colliders. Two of them stand on a floor, and the first of those is in a trigger.
class PhysicsUtil : public GameTest {
protected:
    // The members below are initialised before this body runs, so the moving object already exists
    // when the floor and trigger are added. The floor's top is at y = 0, and the steps let
    // contacts form.
    PhysicsUtil() {
        BuildObject(ParseYaml(R"(children:
          - {position: [0, -0.5], components: [{BoxCollider2D: {size: [20, 1]}}]}
          - {position: [0, 0.5], components: [{CircleCollider2D: {radius: 0.1, isTrigger: true}}]})",
                              "test"),
                    nullptr);
        Steps(2);
    }

    SceneObject& object = BuildObject(ParseYaml(R"(
        position: [0, 0.51]
        components: [Rigidbody2D, BoxCollider2D, {BoxCollider2D: {offset: [2, 0]}}]
        children: [{position: [1, 2], components: [CircleCollider2D]}])",
                                                "test"),
                                      nullptr);
    // Both references are taken from object, so they must stay declared after it.
    Rigidbody2D& body = object.RequireComponent<Rigidbody2D>();
    Collider2D& collider = object.RequireComponent<Collider2D>();
};

TEST_F(PhysicsUtil, ArraysGrowToExactlyTheCountAndNeverShrink) {
    using Colliders = std::vector<Ref<Collider2D>>;
    // The child's circle belongs to the body too, which makes three attached colliders. Both boxes
    // touch the floor, yet the body's contact count is 2. Leaving out triggers drops the
    // collider's count from 2 to 1.
    const std::pair<int, std::function<int(Colliders&)>> queries[] = {
        {3, [&](Colliders& results) { return Rigidbody2DUtil::GetAttachedCollidersSafe(body, results); }},
        {2, [&](Colliders& results) { return Rigidbody2DUtil::GetContactsSafe(body, results); }},
        {2, [&](Colliders& results) { return Collider2DUtil::GetContactsSafe(collider, results); }},
        {1,
         [&](Colliders& results) {
             return Collider2DUtil::GetContactsSafe(collider, {.useTriggers = false}, results);
         }},
    };
    for (const auto& [count, query] : queries) {
        Colliders empty;
        ASSERT_EQ(query(empty), count);
        ASSERT_EQ(std::ssize(empty), count);
        EXPECT_TRUE(empty.back());

        // With 8 slots and at most 3 results, the size stays 8; slots past the count are not
        // results.
        Colliders roomy(8);
        EXPECT_EQ(query(roomy), count);
        EXPECT_EQ(roomy.size(), 8u);
    }
}

TEST_F(PhysicsUtil, TheSharedArraysKeepTheirTail) {
    EXPECT_EQ(Collider2DUtil::GetContactCollidersSharedCache(collider).size(), 2u);
    // Only the floor matches now, but the size is still 2 from the call before, so the second
    // entry is a leftover and just the first is checked.
    const auto& solids = Collider2DUtil::GetContactCollidersSharedCache(collider, {.useTriggers = false});
    ASSERT_EQ(solids.size(), 2u);
    EXPECT_FALSE(solids[0]->IsTrigger());

    const auto& points = Collider2DUtil::GetContactPointsSharedCache(collider);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].normal, Vector2::Up);
}

TEST(Collision2DUtil, AnEmptyArrayGrowsToThePoints) {
    Collision2D collision;
    collision.pointCount = 2;
    // Only the last point is given a normal, so the final check shows that copying reaches the end
    // of the count.
    collision.points[1].normal = Vector2::Left;
    std::vector<ContactPoint2D> points;
    ASSERT_EQ(Collision2DUtil::GetContactsSafe(collision, points), 2);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].normal, Vector2::Left);
}

}  // namespace
}  // namespace kelbot
