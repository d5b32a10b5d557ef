/*
 * Builds ground from tiles that a composite collider merges, then lets bodies slide, stand, fall
 * and surface on it. The fixture makes the tilemap object before each test; tests paint cells with
 * Fill or SetTile and go on to crates and queries. A change to the map must reach the collider
 * without a rebuild call and without breaking contacts that it does not concern.
 */
#include "engine/physics/composite_collider_2d.hpp"
#include "engine/physics/tilemap_collider_2d.hpp"
#include "engine/render/tilemap.hpp"
#include "physics_test.hpp"

namespace engine {
namespace {

class Terrain : public PhysicsTest {
protected:
    /// Fills the cells from `min` up to but excluding `max`.
    void Fill(Vector2Int min, Vector2Int max) {
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) map.SetTile({x, y}, block);
        }
    }

    // Members are initialised in the order they are declared: `map` is looked up on `ground`, so
    // it has to come after it.
    Asset<Tile> block = MakeAsset<Tile>();
    SceneObject& ground = Make(R"(components:
      - Tilemap
      - Rigidbody2D: {bodyType: Static}
      - TilemapCollider2D: {usedByComposite: true}
      - CompositeCollider2D: {material: {friction: 0}})");
    Tilemap& map = ground.RequireComponent<Tilemap>();
};

TEST_F(Terrain, ABoxSlidesOverTwoHundredTilesWithoutASnag) {
    Fill({0, -1}, {204, 0});
    // A ragged underside cuts the ground into many pieces.
    for (int x = 0; x < 204; x += 2) Fill({x, -2 - x % 3}, {x + 1, -1});
    Rigidbody2D& box = Crate({1, 0.51f});
    box.SetGravityScale(3);
    // The ground's material has no friction, so the speed should hold at 10 in each of the steps
    // below. A seam that caught the box would show as a dip or a hop.
    box.SetVelocity({10, 0});
    ContactRecorder& recorder = Listen(box);
    for (int step = 0; step < 1000; ++step) {
        Steps();
        ASSERT_THAT(box.Velocity(), IsAt(10, 0, 0.01f)) << "at x = " << box.Position().x;
    }
    // One enter and then stays to the end: the merged ground is a single collider, whichever of
    // its pieces the box is on.
    EXPECT_EQ(recorder.heard, "<" + std::string(999, '='));
    EXPECT_EQ(recorder.entered.otherCollider, ground.GetComponent<CompositeCollider2D>());
}

TEST_F(Terrain, ItFollowsTheMapWithoutInterruptingWhatStandsOnIt) {
    Fill({0, -1}, {9, 0});
    Fill({9, 0}, {10, 1});  // touches the rest at a corner only
    Rigidbody2D& stays = Crate({1.5f, 0.51f});
    Rigidbody2D& falls = Crate({5.5f, 0.51f});
    ContactRecorder& recorder = Listen(stays);
    Steps(50);
    // Takes out the floor from x = 4 to 7, under the crate that spans 5 to 6. The query after it
    // must see the gap before a step is taken.
    for (int x = 4; x < 7; ++x) map.SetTile({x, -1}, nullptr);
    EXPECT_FALSE(Physics2D::OverlapPoint({5.5f, -0.5f}));
    Steps(30);
    EXPECT_LT(falls.Position().y, -2);
    // 50 + 30 steps make one enter and 79 stays, so rebuilding the ground did not restart this
    // pair.
    EXPECT_EQ(recorder.heard, "<" + std::string(79, '='));
}

TEST_F(Terrain, ABuriedBodyIsPutOutAtTheNearestSurface) {
    Fill({0, -20}, {20, 0});
    Fill({0, 0}, {1, 1});
    // The top is 2 units above the crate's centre, the sides 10 and the bottom 18, so it should
    // come out upwards and rest at 0.5.
    Rigidbody2D& buried = Crate({10, -2});
    BoxCollider2D& sensor = Box({10, -10});
    sensor.SetIsTrigger(true);
    Steps(60);
    EXPECT_THAT(buried.Position(), IsAt(10, 0.5f, 0.05f));
    // Deep inside, the sensor still touches the ground, which is therefore solid and not just an
    // outline.
    EXPECT_TRUE(sensor.IsTouching(ground.RequireComponent<CompositeCollider2D>()));
}

TEST_F(Terrain, SlopesFollowTheirSpritesAndJoinIntoOneRamp) {
    constexpr int kPixels = 64;
    Bitmap wedge(kPixels, kPixels);
    for (int x = 0; x < kPixels; ++x) {
        // Opaque where y <= x: a triangle rising from the lower left to the upper right of a tile
        // one unit wide.
        for (int y = 0; y <= x; ++y) wedge.At(x, y).a = 255;
    }
    const auto slope = MakeAsset<Tile>();
    slope->sprite = MakeAsset<Sprite>(MakeAsset<Texture>("wedge", wedge), kPixels);
    slope->colliderType = TileColliderType::Sprite;
    for (int i = 0; i < 4; ++i) {
        // The wedges sit on a diagonal, with plain blocks below each one, so the surface should be
        // the line y = x, at the joints x = 1, 2 and 3 as well.
        map.SetTile({i, i}, slope);
        Fill({i, -1}, {i + 1, i});
    }
    for (float x = 0.25f; x < 4; x += 0.25f) {
        const RaycastHit2D hit = Physics2D::Raycast({x, 9}, Vector2::Down);
        EXPECT_THAT(hit.point, IsAt(x, x));
    }
    Rigidbody2D& sledge = Crate({3, 3.3f}, RigidbodyType2D::Dynamic, {0.4f, 0.4f});
    sledge.SetRotation(45);
    Steps(25);
    // Equal speed to the left and down means that it slid along the slope without a hop at a
    // joint.
    EXPECT_THAT(sledge.Velocity(), IsAt(-7.5f, -7.5f, 0.05f));
}

}  // namespace
}  // namespace engine
