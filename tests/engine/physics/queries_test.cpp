/*
 * Asks the physics world questions and checks the answers against figures worked out from simple
 * shapes: ray, line and box casts, overlaps, signed distances and lists of contacts. Queries need
 * no step beforehand and see moved, turned or disabled colliders at once, while GetContacts is
 * asked after a step. Several tests hand in a buffer that is too short, or empty, to pin down what
 * is kept and what is counted.
 */
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "physics_test.hpp"

namespace engine {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, CastsAndOverlapsKeepTheNearestInAShortBuffer) {
    std::map<int, Collider2D*> at;
    // Made out of order, so that sorted answers cannot come from the order of creation.
    for (const int x : {12, 3, 18, 6, 15, 9}) at[x] = &Box({static_cast<float>(x), 0});
    at[6]->SetIsTrigger(true);
    at[9]->GetObject().SetLayer(31);
    // Moved in depth to 5, outside the range from -1 to 1 that the ray below is given.
    at[12]->GetTransform().SetPosition({12, 0, 5});

    std::array<RaycastHit2D, 3> hits;
    // Of the six boxes, 9 is dropped by its layer and 12 by its depth. That leaves 3, 6, 15 and 18
    // for three places, and the farthest gives way. The direction need not have length 1.
    ASSERT_EQ(Physics2D::Raycast({0, 0}, {7, 0}, hits, Math::MaxFloat, ~LayerMask::Of(31), -1, 1), 3);
    EXPECT_EQ(hits[0].collider, at[3]);
    EXPECT_EQ(hits[1].collider, at[6]);
    EXPECT_EQ(hits[2].collider, at[15]);
    EXPECT_THAT(hits[0].point, IsAt(2.5f, 0));
    EXPECT_THAT(hits[0].normal, IsAt(-1, 0));

    EXPECT_EQ(Physics2D::Linecast({20, 0}, {0, 0}).collider, at[18]);
    // The box at 3 begins at 2.5, so a line ending at 2.4 stops short of it.
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {2.4f, 0}));

    // Turned by 45 degrees, the unit box has a corner sqrt(0.5), about 0.707, ahead of its centre.
    // It meets the face at 2.5 after about 1.793. After 5 units the corner is at 5.707, past the
    // face at 5.5 but far from 8.5, hence two hits.
    ASSERT_EQ(Physics2D::BoxCast({0, 0.2f}, {1, 1}, 45, Vector2::Right, hits, 5), 2);
    EXPECT_NEAR(hits[0].distance, 2.5f - std::sqrt(0.5f), 1e-3f);

    std::array<Ref<Collider2D>, 2> found;
    // Turned by 90 degrees, the area is 30 wide and 1 high and spans -1 to 29. The two places go
    // to the boxes nearest its centre at 14: 15 first, then 12.
    ASSERT_EQ(Physics2D::OverlapBox({14, 0}, {1, 30}, 90, found), 2);
    EXPECT_EQ(found[0], at[15]);
    EXPECT_EQ(found[1], at[12]);
}

TEST_F(Queries, ARayHitsWhatItStartsInAndNeedsNoDirection) {
    BoxCollider2D& box = Box({0, 0});
    // A zero direction asks about the starting point alone: inside the box it is a hit at distance
    // 0, and outside it is none.
    for (const Vector2 direction : {Vector2::Up, Vector2::Zero}) {
        const RaycastHit2D hit = Physics2D::Raycast({0.2f, 0}, direction);
        EXPECT_EQ(hit.collider, &box);
        EXPECT_EQ(hit.distance, 0);
    }
    EXPECT_FALSE(Physics2D::Raycast({3, 0}, Vector2::Zero));
}

TEST_F(Queries, RoundShapesAreRoundToARay) {
    BoxCollider2D& box = Box({0, 0});
    box.SetEdgeRadius(0.25f);
    box.GetTransform().SetLocalScale({2, 2, 2});
    // The scale doubles the box to a half side of 1 but leaves the edge radius at 0.25, so the ray
    // from 5 travels 5 - 1.25 = 3.75.
    EXPECT_NEAR(Physics2D::Raycast({5, 0}, Vector2::Left).distance, 3.75f, 1e-3f);
    // Along the diagonal the ray meets the rounding about the corner (1, 1), which is 4 * sqrt(2)
    // away, less the radius. A square corner would be met later.
    EXPECT_NEAR(Physics2D::Raycast({5, 5}, {-1, -1}).distance, 4 * std::sqrt(2.f) - 0.25f, 1e-3f);
    EXPECT_EQ(box.WorldBounds().Size(), Vector3(2.5f, 2.5f));

    // The larger scale counts for a circle: 2.5 * 2 = 5. The ray runs 3 beside the centre, so it
    // hits at height sqrt(25 - 9) = 4 with the normal (3, 4) / 5.
    Make("{position: [300, 0], scale: [1, 2, 1], components: [{CircleCollider2D: {radius: 2.5}}]}");
    const RaycastHit2D hit = Physics2D::Raycast({303, 50}, Vector2::Down);
    EXPECT_THAT(hit.point, IsAt(303, 4));
    EXPECT_THAT(hit.normal, IsAt(0.6f, 0.8f));
}

// A cast passes a piece by only where the piece lies wholly beside, behind or beyond its way: just inside the rounding
// of a turned piece it hits, just outside it misses, whichever way the cast goes.
TEST_F(Queries, ACastGrazesARoundedTurnedPiece) {
    constexpr float turn = 30, radius = 0.25f;
    BoxCollider2D& piece = Box({0, 0}, {1, 0.5f});
    piece.SetEdgeRadius(radius);
    piece.GetTransform().SetLocalEulerAngles({0, 0, turn});
    // How far the piece reaches from its centre across a way at `angle` degrees.
    const auto reach = [&](float angle) {
        // The direction square to the way, seen from the turned piece. For a way at 0 degrees it
        // is 60 degrees, and the reach is 0.5 * 0.5 + 0.25 * 0.866 + 0.25, about 0.717.
        const float away = (angle + 90 - turn) * Math::Deg2Rad;
        return 0.5f * std::abs(std::cos(away)) + 0.25f * std::abs(std::sin(away)) + radius;
    };
    const Vector2 diagonal = Vector2(1, 1).Normalized(), aside = Vector2(-1, 1).Normalized();
    const Vector2 down = Vector2(1, -1).Normalized(), downAside = Vector2(1, 1).Normalized();
    // The corner farthest to the left, and how far a cast along its height goes to the rounding beside it.
    const Vector2 left = Quaternion::Euler(0, 0, turn) * Vector3(-0.5f, 0.25f, 0);
    // A cast at the corner's own height meets the rounding head on, so the distance is exact: the
    // corner is at x = -0.558, which gives 5 - 0.558 - 0.25, about 4.19.
    const float toLeft = 5 + left.x - radius;
    // The rows go in pairs 0.01 to either side of a limit. First the cast runs just inside and
    // just outside the reach, in several directions; then it is just long enough or just too
    // short; last it starts just outside or just inside the rim and heads away, where starting
    // inside still counts as a hit.
    const struct {
        Vector2 origin, direction;
        float distance;
        bool hits;
    } casts[] = {
        {{-5, reach(0) - 0.01f}, Vector2::Right, Math::Infinity, true},
        {{-5, reach(0) + 0.01f}, Vector2::Right, Math::Infinity, false},
        {{5, -reach(0) + 0.01f}, Vector2::Left, Math::Infinity, true},
        {{5, -reach(0) - 0.01f}, Vector2::Left, Math::Infinity, false},
        {-5 * diagonal + (reach(45) - 0.01f) * aside, diagonal, Math::Infinity, true},
        {-5 * diagonal + (reach(45) + 0.01f) * aside, diagonal, Math::Infinity, false},
        {-5 * diagonal - (reach(45) - 0.01f) * aside, diagonal, Math::Infinity, true},
        {-5 * diagonal - (reach(45) + 0.01f) * aside, diagonal, Math::Infinity, false},
        {-5 * down + (reach(-45) - 0.01f) * downAside, down, Math::Infinity, true},
        {-5 * down - (reach(-45) + 0.01f) * downAside, down, Math::Infinity, false},
        {{-5, left.y}, Vector2::Right, toLeft + 0.01f, true},
        {{-5, left.y}, Vector2::Right, toLeft - 0.01f, false},
        {{left.x - radius - 0.01f, left.y}, Vector2::Left, Math::Infinity, false},
        {{left.x - radius + 0.01f, left.y}, Vector2::Left, Math::Infinity, true},
    };
    for (const auto& cast : casts) {
        const RaycastHit2D hit = Physics2D::Raycast(cast.origin, cast.direction, cast.distance);
        EXPECT_EQ(hit.collider == &piece, cast.hits) << cast.origin.x << ", " << cast.origin.y << " " << cast.distance;
    }
}

TEST_F(Queries, APolygonHasHolesAndFollowsTheTurnAboutY) {
    SceneObject& object = Make(R"(components:
      - PolygonCollider2D:
          paths: [[[0, 0], [0, 6], [6, 6], [4, 3], [6, 0]], [[1, 1], [3, 1], [3, 3], [1, 3]]])");
    PolygonCollider2D& polygon = object.RequireComponent<PolygonCollider2D>();
    for (const float side : {1.f, -1.f}) {
        // Half a turn about Y mirrors the shape to negative x, so the points below are multiplied
        // by `side`.
        object.GetTransform().SetEulerAngles({0, side > 0 ? 0.f : 180, 0});
        // The first point is in the solid strip between the hole, which ends at x = 3, and the tip
        // of the notch at x = 4. The second is in the hole and the third in the notch.
        EXPECT_TRUE(polygon.OverlapPoint({side * 3.5f, 3}));
        EXPECT_FALSE(polygon.OverlapPoint({side * 2, 2}));
        EXPECT_FALSE(polygon.OverlapPoint({side * 5, 3}));
        std::array<RaycastHit2D, 4> hits;
        // From inside the hole the ray enters the solid at x = 3. One collider gives one hit,
        // though the buffer has room for four.
        ASSERT_EQ(Physics2D::Raycast({side * 2, 2}, {side, 0}, hits), 1);
        EXPECT_THAT(hits[0].point, IsAt(side * 3, 2));

        Rigidbody2D& crate = Crate({side * 2, 2});
        Steps(40);
        // The crate drops inside the hole and rests on its floor at height 1, with its centre half
        // a unit above that.
        EXPECT_THAT(crate.Position(), IsAt(side * 2, 1.5f, 0.03f));
        DestroyImmediate(crate.GetObject());
    }
    polygon.SetPaths({polygon.GetPath(0)});
    // With the outer path alone the hole is filled. The object is still turned, hence the negative
    // x.
    EXPECT_TRUE(polygon.OverlapPoint({-2, 2}));
    EXPECT_THROW(polygon.GetPath(1), RangeError);
}

TEST_F(Queries, DistanceIsSignedAndWorksOnIgnoredPairs) {
    BoxCollider2D& a = Box({0, 0});
    BoxCollider2D& b = Box({3, 0});
    Physics2D::IgnoreCollision(a, b);
    EXPECT_NEAR(a.Distance(b).distance, 2, 1e-4f);
    b.GetTransform().SetPosition({0.75f, 0.1f});
    // The boxes overlap by 0.25 across and by 0.9 in height. The shorter way out is the distance,
    // with a minus sign.
    EXPECT_NEAR(a.Distance(b).distance, -0.25f, 1e-4f);
    EXPECT_TRUE(a.Distance(b).IsOverlapped());
    b.SetEnabled(false);
    EXPECT_FALSE(a.Distance(b).isValid);
}

TEST_F(Queries, ContactsAreCountedInFullAndFiltered) {
    BoxCollider2D& floor = Floor();
    // The wall's face is at 0.51 and the crate's side at 0.5. Neither it nor the floor overlaps
    // the crate, so OverlapAll finds just the small trigger inside it.
    Box({1.01f, 2}, {1, 3});
    Box({0, 0.5f}, {0.2f, 0.2f}).SetIsTrigger(true);
    Rigidbody2D& crate = Crate({0, 0.51f});
    Collider2D& box = ColliderOf(crate);
    std::vector<Ref<Collider2D>> found;
    EXPECT_EQ(box.OverlapAll({}, found), 1);
    Steps();

    found.resize(1);
    // The answer is the full count, 3, although the buffer has room for one.
    EXPECT_EQ(box.GetContacts(found), 3);
    EXPECT_EQ(box.GetContacts(found, {.useTriggers = false}), 2);
    // Angles from 45 to 135 let through normals that point more or less up, so the floor stays and
    // the wall goes.
    const ContactFilter2D ground{
        .useTriggers = false, .useNormalAngle = true, .minNormalAngle = 45, .maxNormalAngle = 135};
    EXPECT_EQ(box.GetContacts(found, ground), 1);
    EXPECT_EQ(found[0], &floor);
    // Floor and wall give two points each and the trigger gives none. An empty span is a way to
    // ask for the number alone.
    EXPECT_EQ(box.GetContacts(std::span<ContactPoint2D>()), 4);
    EXPECT_EQ(box.GetContacts(std::span<ContactPoint2D>(), ground), 2);
}

// Overlaps answers what OverlapAll finds, and the quick test of a corner deep inside gives what the nearest points
// give: deep in, at the rim, bare and rounded, round and square areas, other layers, triggers and the area itself.
TEST_F(Queries, OverlapsFindsWhatOverlapAllFinds) {
    BoxCollider2D& square = Box({0, 0}, {4, 4});
    // A circle of radius 2 about x = 10 puts its rim as far from its centre as the sides of the
    // square are, so one list of offsets tests both.
    CircleCollider2D& round = Box({10, 0}, {0.1f, 0.1f}).GetObject().AddComponent<CircleCollider2D>();
    round.SetRadius(2);
    std::vector<Collider2D*> pieces;
    for (const float centre : {0.f, 10.f}) {
        // The offsets crowd round the rim at 2. At 2.2 a bare piece, 0.04 to each side, stays
        // outside the square, while one with an edge radius of 0.19 reaches back to 1.97 and
        // overlaps it.
        for (const float x : {0.f, 1.f, 1.79f, 1.9f, 1.99f, 2.f, 2.01f, 2.1f, 2.2f, 2.5f}) {
            for (const float edge : {0.f, 0.19f}) {
                BoxCollider2D& piece = Box({centre + x, x / 3}, {0.08f, 0.08f});
                piece.SetEdgeRadius(edge);
                pieces.push_back(&piece);
            }
        }
    }
    // Both changed pieces, the rounded ones at offsets 1 and 1.79, overlap the square, so the
    // second filter is what must drop them.
    pieces[3]->GetObject().SetLayer(31);
    pieces[5]->SetIsTrigger(true);
    pieces.push_back(&square);

    std::vector<Ref<Collider2D>> found;
    for (const Collider2D* area : std::initializer_list<Collider2D*>{&square, &round}) {
        for (const ContactFilter2D& filter : {ContactFilter2D{}, ContactFilter2D{.layerMask = ~LayerMask::Of(31),
                                                                                  .useTriggers = false}}) {
            const int count = area->OverlapAll(filter, found);
            for (const Collider2D* piece : pieces) {
                // The first `count` entries are the answer; what follows them in the buffer must
                // not be looked at.
                const bool listed = std::ranges::count(std::span(found).first(count), piece) > 0;
                EXPECT_EQ(area->Overlaps(*piece, filter), listed) << piece->GetObject().Path();
                const float gap = piece == area ? 0 : area->Distance(*piece).distance;
                // The sign of the distance is compared where the filter lets triggers and other
                // layers through, as Distance knows no filter. Pairs within 0.001 of touching are
                // too close to call, and the area with itself, at gap 0, drops out here too.
                if (filter.useTriggers && std::abs(gap) > 1e-3f) {
                    EXPECT_EQ(listed, gap < 0) << gap;
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine
