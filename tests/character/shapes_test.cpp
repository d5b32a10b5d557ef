/*
 * Checks components that derive one shape from another: polygon paths from settings, a sprite from
 * colliders, and a box from a sprite. Tests load one object whose components do the work on
 * loading, or call the component again after a change, and then compare points, pixels or sizes.
 */
#include "character/character_test.hpp"
#include "character/shapes/generate_sprite_from_collider_2d_shape.hpp"
#include "character/shapes/polygon_collider_shape_generator.hpp"
#include "character/shapes/sync_sprite_renderer_size_to_box_collider_2d.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;

class ShapeTest : public CharacterTest {
protected:
    // The collider starts as a triangle, so a generator that did nothing would show. Use the
    // returned collider before the next call, which loads the yard anew.
    PolygonCollider2D& Generate(const std::string& settings) {
        LoadYard("- {name: Shape, components: [PolygonColliderShapeGenerator: {" + settings +
                 "}, PolygonCollider2DPointsEdit, PolygonCollider2D: {paths: [[[0, 0], [1, 0], [0, 1]]]}]}");
        return Get<PolygonCollider2D>("Shape");
    }
};

TEST_F(ShapeTest, GeneratesEachShape) {
    // Four points on the unit circle start at the top and run counterclockwise, 90 degrees apart.
    EXPECT_THAT(Generate("circle: {separation: 4}").GetPath(0),
                ElementsAre(IsNear(0, 1), IsNear(-1, 0), IsNear(0, -1), IsNear(1, 0)));
    // An arc's path begins with its centre, followed by 3 points that spread 180 degrees from
    // angle 90 in steps of 90.
    EXPECT_THAT(Generate("shapeType: Arc, arc: {angle: 90, arc: 180, separation: 3}").GetPath(0),
                ElementsAre(IsNear(0, 0), IsNear(0, 1), IsNear(-1, 0), IsNear(0, -1)));
    // The size of 2 around an offset of 1 spans x from 0 to 2.
    EXPECT_THAT(Generate("shapeType: Box, box: {size: [2, 1], offset: [1, 0]}").GetPath(0),
                ElementsAre(IsNear(0, 0.5f), IsNear(0, -0.5f), IsNear(2, -0.5f), IsNear(2, 0.5f)));
    const PolygonCollider2D& ring = Generate("shapeType: Ring");
    EXPECT_TRUE(ring.OverlapPoint({0.75f, 0}));
    EXPECT_FALSE(ring.OverlapPoint({0, 0}));
}

TEST_F(ShapeTest, DegenerateArcsAndAMissingColliderDoNoHarm) {
    // The starting triangle covers this point, so the result also shows that its path was
    // replaced.
    EXPECT_FALSE(Generate("shapeType: Arc").OverlapPoint({0.2f, 0.2f}));
    // Even a separation of 1 must yield three points, the fewest that enclose an area.
    EXPECT_EQ(Generate("shapeType: Arc, arc: {arc: 90, separation: 1}").GetPath(0).size(), 3);

    PolygonCollider2DPointsEdit& edit = Get<PolygonCollider2DPointsEdit>("Shape");
    // The two surplus paths must be gone after the import, which takes over the collider's single
    // path.
    edit.paths.resize(3);
    edit.ImportFromCollider();
    edit.polygonCollider2D = nullptr;
    // Without a collider both directions must leave the stored path as it is.
    edit.ExportToCollider();
    edit.ImportFromCollider();
    ASSERT_EQ(edit.paths.size(), 1);
    EXPECT_EQ(edit.paths[0].points.size(), 3);
}

TEST_F(ShapeTest, PaintsWhatTheCollidersCoverAndNothingWhenMirrored) {
    LoadYard(R"(
- name: Block
  components: [BoxCollider2D: {offset: [0.5, 0]}, GenerateSpriteFromCollider2DShape: {spriteRenderer: Look}]
  children: [{name: Look, scale: [2, 1], components: [SpriteRenderer]}])");
    auto& painter = Get<GenerateSpriteFromCollider2DShape>("Block");
    const Sprite& sprite = *Get<SpriteRenderer>("Look").sprite;
    EXPECT_THAT(sprite.Region().Size(), IsNear(64, 32));
    EXPECT_THAT(sprite.Size(), IsNear(1, 0.5f));
    const Bitmap pixels = painter.texture->Pixels();
    // The box reaches from x = 0 to 1, right of the picture's middle, so of 64 columns the left
    // half is clear and the right half opaque.
    EXPECT_EQ(pixels.At(16, 16).a, 0);
    EXPECT_EQ(pixels.At(48, 16).a, 255);

    Find("Look").GetTransform().SetLocalScale({-2, 1, 1});
    painter.ManualGenerate();
    // A mirrored renderer ends up with no sprite instead of keeping the earlier one.
    EXPECT_FALSE(Get<SpriteRenderer>("Look").sprite);
}

TEST_F(ShapeTest, ABoxTakesItsSpritesSizeByDrawMode) {
    LoadYard(
        "- {name: Block, components: [SpriteRenderer: {flipX: true, size: [-3, 2]}, BoxCollider2D, "
        "SyncSpriteRendererSizeToBoxCollider2D: {spriteRenderer: ., boxCollider2D: .}]}");
    SpriteRenderer& renderer = Get<SpriteRenderer>("Block");
    const Color white = Color::White;
    renderer.sprite =
        MakeAsset<Sprite>(Texture::FromColors("dot", 1, 1, {&white, 1}), Rect(0, 0, 1, 1), Vector2(0.25f, 0.5f), 1);
    const BoxCollider2D& box = Get<BoxCollider2D>("Block");
    // The pivot at 0.25 puts the sprite's centre 0.25 to its right, and flipX turns that into
    // -0.25. Simple mode ignores the size setting. The other two scale by -3, so 0.25 * -3 = -0.75
    // flips to 0.75, and the width is the positive 3.
    for (const auto& [mode, offset, width] : {std::tuple{SpriteDrawMode::Simple, -0.25f, 1.f},
                                              {SpriteDrawMode::Tiled, 0.75f, 3.f},
                                              {SpriteDrawMode::Sliced, 0.75f, 3.f}}) {
        renderer.drawMode = mode;
        // Setting the draw mode from code does not resize the box, so the check is called by hand.
        Get<SyncSpriteRendererSizeToBoxCollider2D>("Block").OnValidate();
        EXPECT_THAT(box.Offset(), IsNear(offset, 0));
        EXPECT_EQ(box.Size().x, width);
    }
}

}  // namespace
}  // namespace kelbot
