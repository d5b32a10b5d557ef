/*
 * Draws scenes and hand-made draw lists through GL off the screen, reads the picture back and
 * checks single pixels, whole pictures or the drawn lists themselves. Scene tests call Stage,
 * adjust components, call Shoot and look with Shows or PixelIs. List tests fill the offscreen's
 * own list instead, starting with Reset, then draw and read it, and Keep the result. The offscreen
 * is shared by the whole suite, while the picture belongs to one test. The later tests check what
 * may be left out or drawn more cheaply, and that no pixel changes for it.
 */
#include <bit>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <random>

#include "engine/host/offscreen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/font.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/rule_tile.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/tilemap.hpp"
#include "support/game_test.hpp"

namespace engine {
namespace {

const Color kRed = Color::Red, kGreen = Color::Green, kBlue = Color::Blue, kWhite = Color::White, kBlack = Color::Black;

/// A sprite one unit wide, of flat cells that are 16 pixels square; the rows go from the bottom.
Asset<Sprite> Cells(int columns, const std::vector<Color>& cells, SpriteBorder border = {}) {
    const int width = columns * 16, height = static_cast<int>(cells.size()) / columns * 16;
    std::vector<Color> pixels;
    for (int y = 0; y < height; ++y) {
        // Pixel (20, 5) in a sprite of two columns is in cell 5 / 16 * 2 + 20 / 16 = 1, the second
        // of the bottom row.
        for (int x = 0; x < width; ++x) pixels.push_back(cells[y / 16 * columns + x / 16]);
    }
    // The width in pixels is also the number of pixels per unit. That is what makes the sprite one
    // unit wide for any number of columns; a single row of four cells is then a quarter of a unit
    // high.
    return MakeAsset<Sprite>(Texture::FromColors("cells", width, height, pixels), Rect(0, 0, width, height),
                             Vector2(0.5f, 0.5f), width, border);
}

/// Draws through the real GL path. The camera sees 10 units of height on black. With PEBBLIX_TEST_PICTURES set to a
/// folder, each test leaves its last picture there.
class PixelTest : public GameTest {
protected:
    static void SetUpTestSuite() { offscreen = new Offscreen; }
    static void TearDownTestSuite() { delete offscreen; }

    /// Sprite renderers that name no sprite get a white unit square.
    void Stage(const std::string& objects) {
        // 400 pixels for 10 units make 40 pixels a unit, with the world's origin at pixel (200,
        // 200).
        Screen::SetSize(400, 400);
        Load("- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera]}\n" + objects);
        // Runs after loading, so a test that wants a picture of its own sets it after Stage and
        // replaces the white square.
        for (SpriteRenderer* renderer : FindComponents<SpriteRenderer>()) {
            if (!renderer->sprite) renderer->sprite = Cells(1, {kWhite});
        }
    }

    void Shoot() { Keep(offscreen->Shot()); }

    void Keep(Bitmap shot) {
        picture = std::move(shot);
        if (const char* folder = std::getenv("PEBBLIX_TEST_PICTURES")) {
            picture.WritePng(
                Format("{0}/{1}.png", folder, testing::UnitTest::GetInstance()->current_test_info()->name()));
        }
    }

    testing::AssertionResult PixelIs(int x, int y, Color wanted) const {
        const Pixel found = picture.At(x, y);
        // Allows 3 steps of 255 for rounding in blending and filtering. Alpha is not compared.
        const auto near = [](int channel, float share) { return std::abs(channel - share * 255) <= 3; };
        if (near(found.r, wanted.r) && near(found.g, wanted.g) && near(found.b, wanted.b)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << Format("({0}, {1}) is {2} {3} {4}", x, y, found.r, found.g, found.b);
    }

    testing::AssertionResult Shows(Vector2 inWorld, Color wanted) const {
        // The picture's rows count upwards like screen points, so the point serves as it is. A
        // main camera has to be active: a test that switches it off must name its pixels itself.
        const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(inWorld);
        return PixelIs(static_cast<int>(onScreen.x), static_cast<int>(onScreen.y), wanted);
    }

    // One device for the suite, set up before the first test and deleted after the last.
    static inline Offscreen* offscreen = nullptr;
    Bitmap picture;
};

TEST_F(PixelTest, DrawsByLayerThenOrderThenDepthThenAsAuthored) {
    // At each place green must win by one rule: at -3 the layer beats a huge order, at -1 the
    // order beats depth, at 1 the nearer one wins though it is listed first, at 3 the later one
    // wins. Inside a group the children's layers and orders count among themselves: Foreground
    // does not lift red out of a group of order 1, nor does order 5 lift it out of the inner group
    // below the one of order 2.
    Stage(R"(
- {position: [-3, 0], components: [SpriteRenderer: {color: "#0f0", sortingLayer: Platforms}]}
- {position: [-3, 0], components: [SpriteRenderer: {color: "#f00", sortingOrder: 1073741822}]}
- {position: [-1, 0, 5], components: [SpriteRenderer: {color: "#0f0", sortingOrder: 1073741822}]}
- {position: [-1, 0], components: [SpriteRenderer: {color: "#f00", sortingOrder: -1073741822}]}
- {position: [1, 0], components: [SpriteRenderer: {color: "#0f0"}]}
- {position: [1, 0, 1], components: [SpriteRenderer: {color: "#f00"}]}
- {position: [3, 0], components: [SpriteRenderer: {color: "#f00"}]}
- {position: [3, 0], components: [SpriteRenderer: {color: "#0f0"}]}
- name: Group
  position: [0, 2]
  components: [SortingGroup: {sortingOrder: 1}]
  children: [components: [SpriteRenderer: {color: "#f00", sortingLayer: Foreground}]]
- {position: [0, 2], components: [SpriteRenderer: {color: "#0f0", sortingOrder: 2}]}
- name: Outer
  position: [0, -2]
  components: [SortingGroup]
  children:
    - {components: [SortingGroup: {sortingOrder: 2}], children: [components: [SpriteRenderer: {color: "#0f0"}]]}
    - components: [SortingGroup: {sortingOrder: 1}]
      children: [components: [SpriteRenderer: {color: "#f00", sortingOrder: 5}]]
)");
    Shoot();
    for (const Vector2 at : {Vector2(-3, 0), {-1, 0}, {1, 0}, {3, 0}, {0, 2}, {0, -2}}) EXPECT_TRUE(Shows(at, kGreen));

    // Without its group the child competes by its own layer, Foreground, and comes out on top.
    Get<SortingGroup>("Group").SetEnabled(false);
    Shoot();
    EXPECT_TRUE(Shows({0, 2}, kRed));
}

// The order of one frame is where the next one starts from, so it must follow whatever changed in between: a few
// moves, and a turn of everything.
TEST_F(PixelTest, EachFrameDrawsInTheOrderOfItsOwnKeys) {
    // Must stay below 256, since a sprite's place in the order is stored in its red channel.
    constexpr int count = 200;
    std::string objects;
    for (int i = 0; i < count; ++i) {
        objects += "- {name: S" + std::to_string(i) + ", components: [SpriteRenderer: {sortingOrder: " +
                   std::to_string(i) + "}]}\n";
    }
    Stage(objects);
    const auto sprite = [&](int i) -> SpriteRenderer& { return Get<SpriteRenderer>("S" + std::to_string(i)); };
    // Each sprite's red is its place in the order that should come out.
    const auto expectDrawnInOrder = [&](const std::function<int(int)>& place) {
        for (int i = 0; i < count; ++i) sprite(i).color = Color(place(i) / 255.0f, 0, 0);
        DrawList list;
        RenderScene::Current().Draw(list);
        std::vector<int> reds;
        // A plain sprite adds four vertices of one tint, so every fourth vertex stands for a
        // sprite.
        for (std::size_t v = 0; v < list.Vertices().size(); v += 4) reds.push_back(list.Vertices()[v].tint.r);
        std::vector<int> wanted(count);
        std::iota(wanted.begin(), wanted.end(), 0);
        EXPECT_EQ(reds, wanted);
    };
    expectDrawnInOrder([](int i) { return i; });

    sprite(7).sortingOrder = count;
    sprite(150).sortingOrder = -1;
    // Sprite 7 moves to the end and 150 to the front. Those before 7 move back by one, such as 3
    // to 4; those between the two keep their place; those after 150 move up by one, such as 180 to
    // 179.
    expectDrawnInOrder([](int i) { return i == 150 ? 0 : i == 7 ? count - 1 : i < 7 ? i + 1 : i < 150 ? i : i - 1; });

    // Turns the whole order round, the farthest it can be from the order of the frame before.
    for (int i = 0; i < count; ++i) sprite(i).sortingOrder = -i;
    expectDrawnInOrder([](int i) { return count - 1 - i; });
}

// A sprite on a parent is placed from the flat part of the two matrices where its own keeps to the parent's plane, and
// from its matrix in the world where that is already known or the flat part would not do: both come to the same list.
TEST_F(PixelTest, ASpriteOnAParentLandsWhereItsMatrixInTheWorldWouldPutIt) {
    // The list takes in the awkward cases: a half turn about Y, a mirrored and uneven scale,
    // negative zeros, no size at all, infinite values and a tilt out of the plane.
    const std::vector<std::string> parents{"position: [1, 2, 3], rotation: 30",
                                           "rotation: [0, 180, 0], position: [0, 1]",
                                           "scale: [-1, 2], rotation: -50",
                                           "position: [-0.0, 0, -0.0]",
                                           "scale: 0",
                                           "position: [.inf, 0]",
                                           "rotation: [20, 0, 10]",
                                           "rotation: [0, 30, 0], scale: [1, 1, .inf]"};
    // Some children keep to their parent's plane; others leave it by an offset in depth or a tilt,
    // where the flat part alone does not do.
    const std::vector<std::string> children{"position: [0.5, 0.25], rotation: 20, scale: 0.5", "position: [0.5, 0, -2]",
                                            "rotation: [30, 0, 0]", "position: [-0.0, -0.0], scale: [-1, 1]",
                                            "position: [-1, 1], rotation: 90"};
    std::string objects;
    for (std::size_t p = 0; p < parents.size(); ++p) {
        objects += Format("- {{name: P{0}, {1}, children: [", p, parents[p]);
        for (std::size_t c = 0; c < children.size(); ++c) {
            // Doubled braces come out of Format as single ones. The order by child keeps the quads
            // of one parent apart in the drawing order.
            objects += Format("{{name: C{0}_{1}, {2}, components: [SpriteRenderer: {{sortingOrder: {3}}}]}}, ", p, c,
                              children[c], c);
        }
        objects += "]}\n";
    }
    Stage(objects);
    const auto draw = [&](bool knowingTheWorld) {
        for (SpriteRenderer* renderer : FindComponents<SpriteRenderer>()) {
            Transform& transform = renderer->GetTransform();
            // The flat run relies on this write, though the value is the same, to make the world
            // matrix unknown again. Asking for LocalToWorld then makes it known and picks the
            // other way.
            transform.SetLocalPosition(transform.LocalPosition());
            if (knowingTheWorld) transform.LocalToWorld();
        }
        DrawList list;
        RenderScene::Current().Draw(list);
        // Copied out, because the vertices belong to the list and that ends with the lambda.
        return std::vector<ScreenVertex>(list.Vertices().begin(), list.Vertices().end());
    };
    const std::vector<ScreenVertex> flat = draw(false), whole = draw(true);
    ASSERT_EQ(flat.size(), whole.size());
    // Some parents may draw nothing, but at least 20 of the 40 sprites have to be there, or two
    // nearly empty lists would pass as equal.
    EXPECT_GE(flat.size(), 4 * 20u);
    // Alike but for the sign of a zero, and NaN where the other is NaN.
    const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (std::size_t i = 0; i < flat.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(same(flat[i].x, whole[i].x) && same(flat[i].y, whole[i].y)) << flat[i].x << " " << whole[i].x;
        EXPECT_TRUE(same(flat[i].u, whole[i].u) && same(flat[i].v, whole[i].v));
        EXPECT_EQ(flat[i].tint, whole[i].tint);
    }
}

TEST_F(PixelTest, CamerasDrawTheirLayersInOrderOfDepth) {
    // The sprite on UI has the lower order and lies under the red one by that rule. It shows
    // because the camera of depth 1 draws later and does not clear.
    Stage(R"(
- {name: Over, components: [Camera: {depth: 1, clear: false, cullingMask: [UI]}]}
- {layer: UI, components: [SpriteRenderer: {color: "#0f0", sortingOrder: -1}]}
- {scale: [4, 4], components: [SpriteRenderer: {color: "#f00"}]}
)");
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, kGreen));
    EXPECT_TRUE(Shows({1.5f, 0}, kRed));

    Find("Camera").SetActive(false);
    Shoot();
    // With the main camera off, Shows has nothing to convert with, so pixels are given: 260 is 1.5
    // units right of the centre, where the red square was.
    EXPECT_TRUE(PixelIs(200, 200, kGreen));
    EXPECT_TRUE(PixelIs(260, 200, kBlack));
}

TEST_F(PixelTest, TintsBlendsAndMirrors) {
    Stage(R"(
- {position: [0, 3], scale: [8, 2], components: [SpriteRenderer: {color: "#00f"}]}
- {position: [-2, 3], components: [SpriteRenderer: {color: "#ff000080"}]}
- {position: [0, 3], components: [SpriteRenderer: {color: "#f00", material: Materials/Additive}]}
- {name: Own, position: [2, 3], components: [SpriteRenderer: {material: Materials/Sprite}]}
- {name: Plain, position: [-3, 0], components: [SpriteRenderer: {material: Materials/Sprite}]}
- {name: Flipped, components: [SpriteRenderer: {flipX: true, flipY: true}]}
- {name: Turned, position: [3, 0], components: [SpriteRenderer]}
)");
    for (const char* name : {"Plain", "Flipped", "Turned"}) {
        // The cells go from the bottom row up, so red is at the lower left. The three sprites are
        // told apart by where red ends up.
        Get<SpriteRenderer>(name).sprite = Cells(2, {kRed, kGreen, kBlue, kWhite});
    }
    Find("Turned").GetTransform().SetLocalEulerAngles({0, 180, 0});
    Get<SpriteRenderer>("Own").OwnMaterial().SetColor("_Color", kGreen);
    Shoot();
    // Red at half alpha over blue gives half of both; the additive red beside it keeps the blue in
    // full and gives magenta.
    EXPECT_TRUE(Shows({-2, 3}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows({0, 3}, Color::Magenta));
    EXPECT_TRUE(Shows({2, 3}, kGreen));
    EXPECT_TRUE(Shows({-3.25f, -0.25f}, kRed));
    // Flipped both ways, red moves to the upper right. The half turn about Y on the next sprite
    // moves it to the lower right, and its back must still be drawn.
    EXPECT_TRUE(Shows({0.25f, 0.25f}, kRed));
    EXPECT_TRUE(Shows({3.25f, -0.25f}, kRed));
    // Blended, additive and tinted sprites have to go out together; a material of its own must not
    // cost a draw call here.
    EXPECT_EQ(offscreen->List().DrawCalls(), 1);
}

TEST_F(PixelTest, ASpriteDrawnFrameAfterFrameShowsEachChangeToItsLook) {
    Stage("- {name: S, scale: [4, 4], components: [SpriteRenderer]}");
    SpriteRenderer& sprite = Get<SpriteRenderer>("S");
    const Asset<Sprite> halves = Cells(2, {kRed, kGreen});
    const Color dimRed(0.5f, 0, 0), dimGreen(0, 0.5f, 0);
    // Each step builds on the look that the one before left behind, so the table works in this
    // order alone. The tint, for instance, is set while the sprite is still mirrored, so the left
    // side is dim green.
    const struct {
        const char* change;
        std::function<void()> make;
        Color left, right;
    } steps[] = {
        {"none", [] {}, kWhite, kWhite},
        {"colour", [&] { sprite.color = kBlue; }, kBlue, kBlue},
        {"sprite", [&] { sprite.sprite = halves; sprite.color = kWhite; }, kRed, kGreen},
        {"mirrored", [&] { sprite.flipX = true; }, kGreen, kRed},
        {"material's tint", [&] { sprite.OwnMaterial().SetColor("_Color", {0.5f, 0.5f, 0.5f}); }, dimGreen, dimRed},
        {"own material given up", [&] { sprite.DestroyOwnMaterial(); sprite.flipX = false; }, kRed, kGreen},
        {"no sprite", [&] { sprite.sprite = nullptr; }, kBlack, kBlack},
        {"sprite again", [&] { sprite.sprite = halves; }, kRed, kGreen},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.make();
        // One picture after each change: a quad kept from the frame before would show the old
        // look.
        Shoot();
        EXPECT_TRUE(Shows({-1, 0}, step.left));
        EXPECT_TRUE(Shows({1, 0}, step.right));
    }
}

// Frame after frame a sprite's quad is worked out ahead, while its renderer is gathered, and drawing only appends it:
// the list must come out as one drawn the long way, into an atlas of its own, whatever the look and the material.
TEST_F(PixelTest, AQuadWorkedOutAheadComesToWhatDrawingItInItsTurnAdds) {
    // Gathers looks that take different ways into the list: half and fully clear tints, additive
    // and shader materials, overridden properties, a mask, a group, a picture with a clear half
    // and a large opaque sprite behind it all.
    Stage(R"(
- {position: [-3, 3], components: [SpriteRenderer: {color: "#ff000080"}]}
- {position: [-1, 3], components: [SpriteRenderer: {color: "#00ff0000"}]}
- {position: [1, 3], components: [SpriteRenderer: {color: "#f00", material: Materials/Additive}]}
- {name: Own, position: [3, 3], rotation: 30, components: [SpriteRenderer: {material: Materials/Sprite}]}
- {position: [-3, 1], components: [SpriteRenderer: {material: Materials/Scroll}]}
- {position: [-1, 1], components: [SpriteRenderer: {material: Materials/Silhouette}]}
- {position: [1, 1], components: [SpriteRenderer: {flipX: true}]}
- {name: Overridden, position: [3, 1], components: [SpriteRenderer]}
- {name: Mask, position: [0, -1], scale: [3, 1], components: [SpriteMask]}
- {position: [-1, -1], components: [SpriteRenderer: {maskInteraction: VisibleInsideMask}]}
- {position: [1, -1], components: [SpriteRenderer: {color: "#0f0"}]}
- name: Group
  position: [0, -3]
  components: [SortingGroup: {sortingOrder: -1}]
  children:
    - {position: [-1, 0], components: [SpriteRenderer: {sortingOrder: 2}]}
    - {position: [1, 0], components: [SpriteRenderer: {sortingOrder: 1}]}
- {name: Holey, position: [3, -3], scale: [2, 2], components: [SpriteRenderer]}
- {position: [2.5, -3, 0.5], scale: [0.5, 0.5], components: [SpriteRenderer: {color: "#f00"}]}
- {name: Solid, position: [0, 0, 1], scale: [8, 8], components: [SpriteRenderer: {color: "#00f"}]}
)");
    Get<SpriteRenderer>("Holey").sprite = Cells(2, {kWhite, kWhite.WithAlpha(0)});
    Get<SpriteMask>("Mask").sprite = Cells(1, {kWhite});
    Get<SpriteRenderer>("Overridden").properties.SetColor("_Color", kRed);
    // Turns a list into plain words, so that two lists are compared bit by bit. Values that are
    // merely close, or zeros of different sign, count as different.
    const auto words = [](const DrawList& list) {
        std::vector<std::uint32_t> all;
        // bit_cast takes values of exactly four bytes here and will not compile for others. A new
        // field of another size has to be packed by hand, as the flags are.
        const auto add = [&](const auto&... values) { (all.push_back(std::bit_cast<std::uint32_t>(values)), ...); };
        for (const ScreenVertex& v : list.Vertices()) add(v.x, v.y, v.u, v.v, v.tint);
        all.insert(all.end(), list.Indices().begin(), list.Indices().end());
        for (const DrawCommand& c : list.Commands()) {
            add(c.kind, c.clip.x, c.clip.y, c.clip.width, c.clip.height, c.surface, c.style, c.maskLevel, c.cutoff,
                c.firstIndex, c.indexCount);
            // Four flags in one word, from bit 0 up: shrinks, fullSizeOnly, runShrinks and covers.
            // Shifts bind tighter than `|`, so no brackets are needed.
            all.push_back(c.shrinks | c.fullSizeOnly << 1 | c.runShrinks << 2 | c.covers << 3);
        }
        return all;
    };
    const struct {
        const char* change;
        std::function<void()> make;
    } steps[] = {
        {"none", [] {}},
        {"material's tint", [&] { Get<SpriteRenderer>("Own").OwnMaterial().SetColor("_Color", kGreen); }},
        {"colour", [&] { Get<SpriteRenderer>("Solid").color = kRed.WithAlpha(0.5f); }},
    };
    DrawList kept;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.make();
        // Drawn twice after a change: the first time takes the change in, and by the second the
        // sprites are as they were in the frame before, which is the case in question.
        RenderScene::Current().Draw(kept);
        RenderScene::Current().Draw(kept);
        const std::vector<std::uint32_t> ahead = words(kept);
        // A new list has nothing kept from earlier frames, so its quads are drawn the long way.
        DrawList fresh;
        RenderScene::Current().Draw(fresh);
        EXPECT_EQ(ahead, words(fresh));
        // At least a dozen quads must come out, or two empty lists would pass.
        EXPECT_GT(fresh.Vertices().size(), 4 * 12u);
    }
}

TEST_F(PixelTest, ClearPixelsLeaveNoFringe) {
    Stage("- {name: Half, scale: [7.3, 7.3], components: [SpriteRenderer]}");
    Get<Camera>("Camera").backgroundColor = kWhite;
    // The right half is clear, but its colour is red. Filtering that mixed colours without
    // weighing them by alpha would leave a pink line where the halves meet.
    Get<SpriteRenderer>("Half").sprite = Cells(2, {kWhite, {1, 0, 0, 0}});
    Shoot();
    // The uneven scale of 7.3 puts the edges between pixels. On a white ground the whole row must
    // stay white.
    for (int x = 0; x < picture.width; ++x) ASSERT_TRUE(PixelIs(x, 200, kWhite));
}

TEST_F(PixelTest, ALargePictureLooksTheSameWithItsEmptyBlocksLeftOutAndItsOpaqueOnesCovering) {
    // Thirds of 208 pixels: nothing, half-clear blue and green, on a surface of its own.
    std::vector<Color> cells;
    // 39 cells of 16 pixels make a picture 624 pixels wide, and 13 cells make each third.
    for (int cell = 0; cell < 39 * 39; ++cell) {
        const int column = cell % 39;
        cells.push_back(column < 13 ? Color(0, 0, 0, 0) : column < 26 ? Color(0, 0, 1, 0.5f) : kGreen);
    }
    Stage(R"(
- {scale: [10, 10], components: [SpriteRenderer: {color: "#f00"}]}
- {name: Large, scale: [10, 10], components: [SpriteRenderer]}
)");
    Get<SpriteRenderer>("Large").sprite = Cells(39, cells);
    for (const bool flipped : {false, true}) {
        Get<SpriteRenderer>("Large").flipX = flipped;
        Shoot();
        for (int x = 0; x < picture.width; ++x) {
            // Counts from the picture's own left edge, whichever way it is drawn.
            const int across = flipped ? picture.width - 1 - x : x;
            // The thirds meet at 400 / 3 = 133 and at 267. A few pixels on either side are blends
            // of both and are passed over.
            if (std::abs(across - 133) < 4 || std::abs(across - 267) < 4) continue;  // filtered edges
            // Where the picture is empty the red sprite below shows; under half-clear blue it
            // comes to (0.5, 0, 0.5); green hides it.
            const Color wanted = across < 133 ? kRed : across < 267 ? Color(0.5f, 0, 0.5f) : kGreen;
            for (const int y : {5, 200, 394}) ASSERT_TRUE(PixelIs(x, y, wanted)) << x << (flipped ? " flipped" : "");
        }
        // At least one command must be marked as covering, mirrored or not, or the opaque blocks
        // were not told apart.
        EXPECT_TRUE(std::ranges::any_of(offscreen->List().Commands(), &DrawCommand::covers));
    }
}

TEST_F(PixelTest, SlicedAndTiledSpritesKeepTheirBorders) {
    Stage(R"(
- {name: Sliced, position: [0, 2], components: [SpriteRenderer: {drawMode: Sliced, size: [8, 1]}]}
- {name: Tiled, components: [SpriteRenderer: {drawMode: Tiled, size: [8, 1]}]}
- {name: Endless, position: [0, -2], components: [SpriteRenderer: {drawMode: Tiled, size: [10000, 1]}]}
)");
    for (const char* name : {"Sliced", "Tiled", "Endless"}) {
        // With 64 pixels to a unit, each cell and each border of 16 pixels is a quarter of a unit
        // wide, and the middle of green and blue is half a unit.
        Get<SpriteRenderer>(name).sprite = Cells(4, {kRed, kGreen, kBlue, kWhite}, {.left = 16, .right = 16});
    }
    Shoot();
    // Over a width of 8 both sprites run from -4 to 4, and their red and white ends keep a quarter
    // of a unit: red ends at -3.75.
    for (const float y : {2.0f, 0.0f}) {
        EXPECT_TRUE(Shows({-3.87f, y}, kRed));
        EXPECT_TRUE(Shows({-3.62f, y}, kGreen));
        EXPECT_TRUE(Shows({3.87f, y}, kWhite));
    }
    // Sliced, the middle is stretched over 7.5 units and green reaches to 0. Tiled, it repeats:
    // green to -3.5, blue to -3.25, then green again.
    EXPECT_TRUE(Shows({-3.37f, 2}, kGreen));
    EXPECT_TRUE(Shows({-3.37f, 0}, kBlue));
    EXPECT_TRUE(Shows({-3.12f, 0}, kGreen));
    // The left end is at -5000 and tiles start at -4999.75. At 0.12 that is 4999.87 along, 0.37
    // into a tile of 0.5, which is blue: even at this length the tiles keep their size.
    EXPECT_TRUE(Shows({0.12f, -2}, kBlue));
}

TEST_F(PixelTest, ASpriteMaskPassesWhereItsAlphaReachesTheCutoff) {
    Stage(R"(
- {name: Mask, scale: [6, 12], components: [SpriteMask]}
- {position: [0, 1], scale: [9, 1], components: [SpriteRenderer: {color: "#0f0", maskInteraction: VisibleInsideMask}]}
- {position: [0, -1], scale: [9, 1], components: [SpriteRenderer: {color: "#f00", maskInteraction: VisibleOutsideMask}]}
- {scale: [9, 0.5], components: [SpriteRenderer]}
)");
    SpriteMask& mask = Get<SpriteMask>("Mask");
    // Six units wide, the mask has three bands of two: clear from -3 to -1, half clear to 1 and
    // full to 3. At a scale of 12 it is 4 units high, which covers both rows.
    mask.sprite = Cells(3, {kWhite.WithAlpha(0), kWhite.WithAlpha(0.5f), kWhite});
    // A cutoff below zero lets the clear band pass too, so the inside starts at -2. At 1 the band
    // of full alpha still passes, since reaching the cutoff is enough, and 0.4 adds the half-clear
    // one.
    for (const auto& [cutoff, firstInside] : {std::pair(-0.1f, -2), {1.0f, 2}, {0.4f, 0}}) {
        mask.alphaCutoff = cutoff;
        Shoot();
        for (const int x : {-4, -2, 0, 2, 4}) {
            // The points at -4 and 4 lie outside the mask's rectangle and so are outside for any
            // cutoff.
            const bool inside = x >= firstInside && x < 4;
            EXPECT_TRUE(Shows(Vector2(x, 1), inside ? kGreen : kBlack)) << cutoff;
            EXPECT_TRUE(Shows(Vector2(x, -1), inside ? kBlack : kRed)) << cutoff;
            // The row without a mask interaction shows everywhere.
            EXPECT_TRUE(Shows(Vector2(x, 0), kWhite)) << cutoff;
        }
    }
}

TEST_F(PixelTest, MasksAndClipsNest) {
    DrawList& list = offscreen->List();
    const Rect screen(0, 0, 100, 100);
    list.Reset(100, 100);
    list.Clear(kBlack);
    list.BeginMask();
    // The corners run clockwise, so a mask that dropped shapes by their winding would come out
    // empty. It covers the lower left half, where x + y < 100.
    const Vertex clockwise[] = {{{0, 0}}, {{0, 100}}, {{100, 0}}};
    const std::uint32_t triangle[] = {0, 1, 2};
    list.AddTriangles(nullptr, clockwise, triangle);
    list.UseMask();
    list.AddQuad(nullptr, screen, kRed);
    list.BeginMask();
    // The colour is fully clear, yet the quad has to count: a mask takes the shape and not the
    // tint. Nested, it narrows the triangle to its lowest 20 rows.
    list.AddQuad(nullptr, {0, 0, 100, 20}, Color::Clear);
    list.UseMask();
    list.AddQuad(nullptr, screen, kGreen);
    // Goes back to the outer mask, not to none, so the blue below is still cut by the triangle.
    list.EndMask();
    // The clip is x from 0 to 10 and y from 10 to 100, and it works together with the mask.
    list.PushClip({0, 10, 10, 90});
    list.AddQuad(nullptr, screen, kBlue);
    list.PopClip();
    list.EndMask();
    list.AddQuad(nullptr, {90, 90, 10, 10}, kWhite);
    offscreen->Draw();
    Keep(offscreen->Read());

    EXPECT_TRUE(PixelIs(30, 30, kRed));
    EXPECT_TRUE(PixelIs(5, 5, kGreen));
    // (98, 15) is in the inner strip but outside the triangle, as 98 + 15 > 100. Likewise (8, 98)
    // is in the clip but beyond the slanted edge.
    EXPECT_TRUE(PixelIs(98, 15, kBlack));
    EXPECT_TRUE(PixelIs(5, 15, kBlue));
    EXPECT_TRUE(PixelIs(8, 98, kBlack));
    EXPECT_TRUE(PixelIs(95, 95, kWhite));
}

TEST_F(PixelTest, OneWriteFlashesEverySpriteThatSharesTheCopyAndKeepsTheirShapes) {
    Stage(R"(
- {name: A, position: [-3, 0], scale: [2, 2], components: [SpriteRenderer]}
- {name: B, scale: [2, 2], components: [SpriteRenderer]}
- {name: Other, position: [3, 0], components: [SpriteRenderer: {color: "#00f", material: Materials/Flash}]}
)");
    // A copy, because a write to the resource itself would reach the third sprite, which uses it
    // directly and must stay blue.
    const Asset<Material> flash = Resources::Require<Material>("Materials/Flash")->Copy();
    for (const char* name : {"A", "B"}) {
        Get<SpriteRenderer>(name).sprite = Cells(2, {kBlue, Color::Clear});
        Get<SpriteRenderer>(name).SetMaterial(flash);
    }
    flash->SetFloat("_Alpha", 0.5f);
    // B replaces the flash's colour for itself alone and still takes the strength from the shared
    // copy.
    Get<SpriteRenderer>("B").properties.SetColor("_FlashColor", kRed);
    Shoot();
    // Half white over blue gives (0.5, 0.5, 1). The next point is in the clear half of the sprite,
    // where the flash must paint nothing.
    EXPECT_TRUE(Shows({-3.5f, 0}, {0.5f, 0.5f, 1}));
    EXPECT_TRUE(Shows({-2.9f, 0}, kBlack));
    EXPECT_TRUE(Shows({-0.5f, 0}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows({3, 0}, kBlue));
}

TEST_F(PixelTest, ASilhouetteShowsOnlyTheShapeInItsColour) {
    Stage(R"(
- {name: Hidden, position: [-2, 0], scale: [2, 2], components: [SpriteRenderer]}
- {name: Shown, position: [2, 0], scale: [2, 2], components: [SpriteRenderer]}
)");
    for (const char* name : {"Hidden", "Shown"}) {
        SpriteRenderer& renderer = Get<SpriteRenderer>(name);
        renderer.sprite = Cells(2, {kBlue, kWhite.WithAlpha(0)});
        // Both get a copy of their own, so switching the mask on for one leaves the other with its
        // plain picture.
        renderer.SetMaterial(Resources::Require<Material>("Materials/Silhouette")->Copy());
    }
    Material& hidden = Get<SpriteRenderer>("Hidden").OwnMaterial();
    hidden.SetInt("_MaskOn", 1);
    hidden.SetColor("_MaskColor", kRed.WithAlpha(0.5f));
    Shoot();
    // The blue is gone altogether: red at half alpha over black gives (0.5, 0, 0), in the opaque
    // half alone.
    EXPECT_TRUE(Shows({-2.5f, 0}, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows({-1.5f, 0}, kBlack));
    EXPECT_TRUE(Shows({1.5f, 0}, kBlue));
    EXPECT_TRUE(Shows({2.5f, 0}, kBlack));
}

TEST_F(PixelTest, AScrollingSpriteRepeatsItsPictureAcrossTheEdge) {
    Stage("- {name: Band, scale: [8, 2], components: [SpriteRenderer: {material: Materials/Scroll}]}");
    Bitmap stripes(32, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) stripes.At(x, y) = x < 16 ? Pixel{255, 0, 0, 255} : Pixel{0, 255, 0, 255};
    }
    SpriteRenderer& band = Get<SpriteRenderer>("Band");
    band.sprite = MakeAsset<Sprite>(MakeAsset<Texture>("stripes", std::move(stripes), Texture::Wrap::Repeat), 32);
    // The first number shifts the picture by three quarters of its width and the third repeats it
    // twice across the band.
    band.properties.SetVector("_UvScroll", {0.75f, 0, 2, 1});
    Shoot();
    // At -3.5 the place is 0.75 + 2 * 0.5 / 8 = 0.875, in the green half. At -2.5 it is 1.125,
    // which wraps round to 0.125 and red.
    for (const auto& [x, color] : {std::pair(-3.5f, kGreen),
                                   {-2.5f, kRed},
                                   {-1.5f, kRed},
                                   {-0.5f, kGreen},
                                   {0.5f, kGreen},
                                   {1.5f, kRed},
                                   {2.5f, kRed},
                                   {3.5f, kGreen}}) {
        EXPECT_TRUE(Shows({x, 0}, color)) << x;
    }
}

TEST_F(PixelTest, TheFullScreenPassTintsAndBlursOnlyItsCamera) {
    Stage(R"(
- {name: Over, components: [Camera: {depth: 1, clear: false, cullingMask: [UI]}]}
- {layer: UI, position: [3, 3], components: [SpriteRenderer]}
- {position: [-2, 2], scale: [4, 4], components: [SpriteRenderer]}
)");
    Shoot();
    const Bitmap plain = picture;
    const Asset<Material> blur = Resources::Require<Material>("Materials/Blur")->Copy();
    Get<Camera>("Camera").fullScreenMaterial = blur;
    Shoot();
    // With its values untouched the material must hand the camera's picture through bit for bit.
    EXPECT_TRUE(picture.pixels == plain.pixels);

    blur->SetColor("_Color", Color::Gray);
    blur->SetFloat("_SamplingDistance", 20);
    Shoot();
    // The middle of the white square is far enough from its edges to stay white and take the tint
    // alone. At (0, 2), on its right edge, half the samples are black, and 0.5 * 0.5 gives 0.25.
    EXPECT_TRUE(Shows({-2, 2}, Color::Gray));
    EXPECT_TRUE(Shows({0, 2}, {0.25f, 0.25f, 0.25f}));
    // The second camera draws after the pass, so its sprite is neither dimmed nor blurred.
    EXPECT_TRUE(Shows({3, 3}, kWhite));
}

TEST_F(PixelTest, TheFadeGoesFromNothingToFullCoverThroughItsPattern) {
    Stage("- {name: Cover, scale: [10, 10], components: [MeshRenderer: {material: Materials/Fade}]}");
    Material& fade = Get<Renderer>("Cover").OwnMaterial();
    fade.SetColor("_Color", kWhite);
    const auto coveredAt = [&](float alpha) {
        fade.SetFloat("_Alpha", alpha);
        // For a part-way fade a pixel counts as soon as it shows some white; for a full one it has
        // to be entirely white, so that a faint remainder of the pattern is found.
        Shoot();
        return std::ranges::count_if(picture.pixels, [&](Pixel pixel) { return pixel.r > (alpha < 1 ? 0 : 254); }) /
               static_cast<double>(picture.pixels.size());
    };
    EXPECT_EQ(coveredAt(0), 0);
    EXPECT_EQ(coveredAt(1), 1);
    // Half way the pattern may cover anything from 0.3 to 0.6 of the screen.
    EXPECT_NEAR(coveredAt(0.5f), 0.45, 0.15);
}

TEST_F(PixelTest, EveryShaderCompilesAndAFaultyOneIsReported) {
    Stage("- {name: Quad, components: [MeshRenderer]}");
    Material& material = Get<Renderer>("Quad").OwnMaterial();
    // Goes through whatever shaders the resources hold, so a new one is tested without being
    // listed here.
    for (const std::string& path : Resources::List("", ".glsl")) {
        material.shader = Resources::Require<Shader>(path);
        Shoot();
    }
    // Announced after the loop and right before the faulty draw, so it stands for this one shader.
    ExpectError("the shader Broken does not compile");
    material.shader = MakeAsset<Shader>("Broken", "vec4 Shade() { return nothing; }");
    Shoot();
    // The quad is still drawn, plain white, with a shader that does not compile.
    EXPECT_TRUE(Shows({0, 0}, kWhite));
}

TEST_F(PixelTest, TilesMeetWithoutSeamsAtAnySizeAndFollowTheirRules) {
    Stage("- {name: Map, components: [Tilemap, TilemapRenderer]}");
    const auto tile = MakeAsset<RuleTile>();
    tile->sprite = Cells(1, {kGreen});
    TilingRule& edge = tile->rules.emplace_back();
    // The rows go from the top: the cell above must be empty, the middle is the tile itself, and
    // the rest may be anything. Rotated, the rule fits an empty side in the other three directions
    // too.
    edge.pattern = {"?.? ?#? ???"};
    // Red is the upper row, so it faces the empty side and turns along with the rule.
    edge.sprites = {Cells(2, {kGreen, kGreen, kRed, kRed})};
    edge.transform = RuleTransform::Rotated;
    for (int y = -4; y < 4; ++y) {
        for (int x = -4; x < 4; ++x) Get<Tilemap>("Map").SetTile({x, y}, tile);
    }
    Camera& camera = Get<Camera>("Camera");
    // Odd sizes and a camera off the grid put the tiles' edges between pixels, where a gap or a
    // double blend would show as a line.
    for (const int size : {61, 1013, 333}) {
        Screen::SetSize(size, size);
        camera.GetTransform().SetPosition({0.137f, -0.291f, -10});
        Shoot();
        // The checked square ends at 3.1, inside the green inner half of the outermost tiles,
        // which reaches to 3.5. One pixel at each border is left out for rounding.
        const Vector3 low = camera.WorldToScreenPoint({-3.1f, -3.1f}), high = camera.WorldToScreenPoint({3.1f, 3.1f});
        for (int y = low.y + 1; y < high.y - 1; ++y) {
            for (int x = low.x + 1; x < high.x - 1; ++x) ASSERT_TRUE(PixelIs(x, y, kGreen)) << size;
        }
    }
    // The red halves lie between 3.5 and 4 on the four sides.
    for (const Vector2 at : {Vector2(0.5f, 3.8f), {0.5f, -3.8f}, {3.8f, 0.5f}, {-3.8f, 0.5f}})
        EXPECT_TRUE(Shows(at, kRed));
}

TEST_F(PixelTest, DrawsLinesTrailsAndParticles) {
    Stage(R"(
- components: [LineRenderer: {positions: [[-4, 3], [0, 3], [3, 4.5]], startWidth: 1, endWidth: 0}]
- {name: Comet, position: [-4, 0], components: [TrailRenderer: {time: 1, startWidth: 0.5, startColor: "#f00", endColor: "#f00"}]}
- {position: [0, -3], scale: [0, 0, 0], components: [ParticleSystem: {burst: 1, speed: [0, 0], size: [2, 2], lifetime: [9, 9], color: "#00f"}]}
)");
    for (int frame = 0; frame < 120; ++frame) {
        Find("Comet").GetTransform().SetPosition({frame / 15.0f - 4, 0});
        // The comet has to be moved between frames, as the trail is made of the places it was seen
        // at.
        Frames(1);
    }
    Shoot();
    // The line narrows along its length of about 7.35. After 0.5 it is still about 0.93 wide and
    // covers 0.4 above its middle; after 3.5 it is about 0.52 wide and does not.
    EXPECT_TRUE(Shows({-3.5f, 3.4f}, kWhite));
    EXPECT_TRUE(Shows({-0.5f, 3.4f}, kBlack));
    // The comet moves 1/15 of a unit a frame and ends near 3.93. It passed x = 2 in frame 90,
    // which is recent enough to show; x = -2 in frame 30 is older than the trail's time.
    EXPECT_TRUE(Shows({2, 0}, kRed));
    EXPECT_TRUE(Shows({-2, 0}, kBlack));
    // The object's scale is zero, yet the particle has its full size of 2 and reaches one unit
    // from its centre.
    EXPECT_TRUE(Shows({0.6f, -3}, kBlue));
}

TEST_F(PixelTest, AGlyphStandsOnItsPenInsideItsOutline) {
    const Font& font = Font::Bold();
    DrawList& list = offscreen->List();
    list.Reset(400, 120);
    list.Clear(kBlack);
    Vector2 pen{10, 20};
    for (const char32_t character : std::u32string(U"I コ塵g")) {
        EXPECT_TRUE(font.Has(character));
        // The widened glyph goes first, since the white one has to lie on top of it.
        font.Draw(list, character, pen, 100, kRed, 6);
        font.Draw(list, character, pen, 100, kWhite);
        // Advances are given for a size of 1, so they are multiplied by the size drawn.
        pen.x += font.Advance(character) * 100;
    }
    offscreen->Draw();
    Keep(offscreen->Read());
    // The middle of the letter I: half its advance at size 100 is 50 times the advance.
    const int stem = 10 + static_cast<int>(font.Advance('I') * 50);
    // The baseline is at 20. Height 22 is in the stem, 17 is 3 below it and within the outline of
    // 6, and 11 is 9 below and outside.
    EXPECT_TRUE(PixelIs(stem, 22, kWhite));
    EXPECT_TRUE(PixelIs(stem, 17, kRed));
    EXPECT_TRUE(PixelIs(stem, 11, kBlack));
}

namespace hidden {

/// How many triangles a list draws. A command drawn in several boxes comes as copies in a row.
int Triangles(const DrawList& list) {
    int indices = 0;
    const DrawCommand* last = nullptr;
    for (const DrawCommand& command : list.Commands()) {
        // Copies share one range of indices, so a command with the same range as the one before it
        // is another box of the same triangles and is not counted again.
        if (!last || command.firstIndex != last->firstIndex || command.indexCount != last->indexCount) {
            indices += command.indexCount;
        }
        last = &command;
    }
    return indices / 3;
}

}  // namespace hidden

/// A picture of `width` x `height` whose alpha is `alpha(x, y)`, in stripes of colour so that a pixel sampled from the
/// wrong place shows.
Asset<Texture> Picture(int width, int height, const std::function<float(float, float)>& alpha) {
    std::vector<Color> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color stripe = (x / 3 + y / 5) % 2 ? kRed : kBlue;
            // The alpha is asked for at the pixel's centre and clamped here, so the functions
            // passed in may run below 0 and above 1.
            pixels.push_back(stripe.WithAlpha(std::clamp(alpha(x + 0.5f, y + 0.5f), 0.0f, 1.0f)));
        }
    }
    return Texture::FromColors("picture", width, height, pixels);
}

// Random scenes of quads at fractional places: opaque ones large and small, translucent ones, covers that meet along
// a shared edge, layers of covers in one command, clips, a mask, turned quads, a full-screen pass, and pictures opaque
// only in their middles: a small one with a soft rim and a large one with a wavy soft top, drawn mirrored, turned by
// a right angle, at up to twice their size on screen or down to half of it (sometimes in one go with a picture drawn
// smaller still, which has the device choose a level for each pixel). Leaving out what is hidden changes no pixel.
TEST_F(PixelTest, LeavingOutWhatIsHiddenChangesNoPixel) {
    DrawList& list = offscreen->List();
    std::mt19937 random;
    const auto number = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto chance = [&](float share) { return number(0, 1) < share; };
    const auto colour = [&](bool opaque) {
        return Color(number(0, 1), number(0, 1), number(0, 1), opaque ? 1 : number(0.2f, 0.9f));
    };
    // Alpha is 0 up to 5 pixels from the rim and reaches 1 at 11 pixels, which leaves an opaque
    // middle.
    const Asset<Texture> rimmed = Picture(90, 70, [](float x, float y) {
        const float inside = std::min({x, y, 90 - x, 70 - y});
        return (inside - 5) / 6;
    });
    // Opaque below a wavy line about 300 high, fading to clear over 9 pixels.
    const Asset<Texture> hills = Picture(700, 420, [](float x, float y) {
        return (300 + 60 * std::sin(x / 37) + 30 * std::sin(x / 11) - y) / 9;
    });
    const auto build = [&](int scene) {
        // Seeding with the scene's number makes a second build repeat the first, draw for draw.
        // The random calls must therefore depend on nothing else.
        random.seed(scene);
        list.Reset(400, 400);
        list.Clear(kBlack);
        const bool captures = chance(0.2f);
        if (captures) list.BeginCapture();
        for (int shape = 0; shape < 30; ++shape) {
            const float size = chance(0.3f) ? number(250, 420) : number(5, 120);
            Rect area(number(-60, 400), number(-60, 400), size * number(0.5f, 1.5f), size);
            // Takes back a turn that the shape before may have set.
            list.SetTransform({});
            if (chance(0.1f)) {
                const float turn = number(0, 1);
                list.SetTransform({{std::cos(turn), std::sin(turn)}, {-std::sin(turn), std::cos(turn)}, {200, 0}});
            }
            const bool clipped = chance(0.15f);
            if (clipped) list.PushClip({number(0, 200), number(0, 200), number(50, 300), number(50, 300)});
            if (chance(0.05f)) {
                list.BeginMask();
                list.AddQuad(nullptr, {number(0, 300), number(0, 300), 100, 100}, kWhite);
                list.UseMask(chance(0.5f) ? MaskSide::Inside : MaskSide::Outside);
                list.AddQuad(nullptr, area, colour(true));
                list.EndMask();
            } else if (chance(0.1f)) {
                // Layers of a bar: large covers in one command, each inside the one before.
                for (int layer = 0; layer < 3; ++layer) {
                    list.AddQuad(nullptr, area, colour(true));
                    area = {area.x + number(0, 20), area.y + number(0, 20), area.width - number(0, 40),
                            area.height - number(0, 40)};
                }
            } else if (chance(0.25f)) {
                // Two covers that meet halfway across a pixel, and something across their seam below them.
                const float seam = std::floor(area.y) + 0.5f;
                // The first cover ends where the second starts, half way through a row of pixels,
                // so neither has that row for itself and together they must not be taken to leave
                // a gap or hide too much.
                list.AddQuad(nullptr, {area.x, seam - 100, 300, 100}, colour(true));
                list.AddQuad(nullptr, {area.x, seam, 300, 100}, colour(true));
            } else if (chance(0.35f)) {
                const Texture& picture = chance(0.7f) ? *rimmed : *hills;
                const float onScreen = number(0.5f, 2);
                area = {number(-60, 350), number(-60, 350), picture.Width() * onScreen, picture.Height() * onScreen};
                // A turn by a right angle: (x, y) goes to (400 - y, x).
                if (chance(0.2f)) list.SetTransform({{0, 1}, {-1, 0}, {400, 0}});
                // Tiny shapes under it, so that any pixel wrongly taken as painted over shows.
                for (float x = area.x; x < area.x + area.width; x += 3) {
                    for (float y = area.y; y < area.y + area.height; y += 3) {
                        list.AddQuad(nullptr, {x, y, 3, 3}, colour(false));
                    }
                }
                // A negative width from the far edge covers the same place with the picture
                // mirrored.
                if (chance(0.2f)) area = {area.x + area.width, area.y, -area.width, area.height};
                if (chance(0.3f)) {
                    list.AddQuad(&picture, {area.x, area.y, area.width * 0.3f, area.height * 0.3f}, kWhite);
                }
                list.AddQuad(&picture, area, chance(0.8f) ? colour(true) : colour(false));
            } else {
                list.AddQuad(nullptr, area, colour(chance(0.6f)));
            }
            if (clipped) list.PopClip();
        }
        if (captures) list.EndCapture(nullptr);
    };
    int before = 0, after = 0;
    for (int scene = 0; scene < 60; ++scene) {
        // Left out first: its clear may be left out too, and then what the last scene left must not show.
        build(scene);
        list.LeaveOutHidden();
        after += hidden::Triangles(list);
        offscreen->Draw();
        Keep(offscreen->Read());
        // Built anew, because leaving out has changed the list. This time it is drawn in full, for
        // comparison.
        build(scene);
        before += hidden::Triangles(list);
        offscreen->Draw();
        // Exact equality, with no tolerance: a single pixel off by one step is a failure.
        ASSERT_TRUE(picture.pixels == offscreen->Read().pixels) << "scene " << scene;
    }
    // Random quads hide a good share of each other.
    EXPECT_LT(after, before * 4 / 5);
}

TEST_F(PixelTest, OnlyWhatIsSureToBePaintedOverIsLeftOut) {
    DrawList& list = offscreen->List();
    // What hides must come in a command of its own: one command is drawn in one go.
    const auto leftAfter = [&](const std::function<void()>& front) {
        list.Reset(400, 400);
        // A clip one pixel narrower than the screen puts the red quad in a command of its own
        // without cutting into it.
        list.PushClip({0, 0, 399, 400});
        list.AddQuad(nullptr, {100.2f, 100.7f, 50, 50}, kRed);
        list.PopClip();
        front();
        list.LeaveOutHidden();
        // Two triangles mean that the cover alone is left, four that the red quad is drawn as
        // well.
        return hidden::Triangles(list);
    };
    const Rect screen(0, 0, 400, 400);
    // An opaque cover over it, large or small, hides it; anything less does not.
    EXPECT_EQ(leftAfter([&] { list.AddQuad(nullptr, screen, kGreen); }), 2);
    // The red quad spans 100.2 to 150.2 and 100.7 to 150.7. A cover from 100 to 151 holds each
    // pixel it touches.
    EXPECT_EQ(leftAfter([&] { list.AddQuad(nullptr, {100, 100, 51, 51}, kGreen); }), 2);
    EXPECT_EQ(leftAfter([&] { list.AddQuad(nullptr, screen, kGreen.WithAlpha(0.99f)); }), 4);
    // Starting at 100.5, the cover leaves a sliver of the red quad open on the left.
    EXPECT_EQ(leftAfter([&] { list.AddQuad(nullptr, {100.5f, 100, 51, 51}, kGreen); }), 4);
    // The cover's clip ends at 140, short of the red quad's right edge.
    EXPECT_EQ(leftAfter([&] {
                  list.PushClip({0, 0, 140, 400});
                  list.AddQuad(nullptr, screen, kGreen);
                  list.PopClip();
              }),
              4);
    // The turned quad is large enough to lie over the red one, but a quad at a slant is not taken
    // as a cover.
    EXPECT_EQ(leftAfter([&] {
                  list.SetTransform({{0.8f, 0.6f}, {-0.6f, 0.8f}, {200, -100}});
                  list.AddQuad(nullptr, {-400, -400, 1200, 1200}, kGreen);
              }),
              4);
    // The full-screen pass draws into a picture of its own, which the screen's covers do not hide.
    list.Reset(400, 400);
    list.BeginCapture();
    list.AddQuad(nullptr, {100, 100, 50, 50}, kRed);
    list.EndCapture(nullptr);
    list.AddQuad(nullptr, screen, kGreen);
    list.LeaveOutHidden();
    EXPECT_EQ(hidden::Triangles(list), 4);

    // Half hidden, it is drawn only where it shows; hidden in its middle, round what hides it.
    const auto boxesAfter = [&](const Rect& front) {
        list.Reset(400, 400);
        list.PushClip({0, 0, 399, 400});
        list.AddQuad(nullptr, screen, kRed.WithAlpha(0.5f));
        list.PopClip();
        list.AddQuad(nullptr, front, kGreen);
        list.LeaveOutHidden();
        std::vector<PixelRect> boxes;
        // The last command is the cover itself; those before it are the boxes left of the red
        // quad.
        for (const DrawCommand& command : list.Commands().first(list.Commands().size() - 1)) {
            boxes.push_back(command.clip);
        }
        // Sorted by row and then column, so the test does not fix the order in which the boxes are
        // drawn.
        std::ranges::sort(boxes, {}, [](const PixelRect& box) { return std::pair(box.y, box.x); });
        return boxes;
    };
    // The cover ends at 300.5, half way through row 300. That row is not surely hidden, so the box
    // starts there.
    EXPECT_EQ(boxesAfter({0, 0, 400, 300.5f}), (std::vector<PixelRect>{{0, 300, 399, 100}}));
    // Four boxes round the hole: full strips below and above, and pieces on the left and right
    // between them. The right ones end at 399, where the clip does.
    EXPECT_EQ(boxesAfter({100, 100, 200, 200}),
              (std::vector<PixelRect>{{0, 0, 399, 100}, {0, 100, 100, 200}, {300, 100, 99, 200}, {0, 300, 399, 100}}));

    // Layers of covers in one command: each is drawn only where the ones after it leave it showing.
    list.Reset(400, 400);
    list.AddQuad(nullptr, screen, kRed);
    list.AddQuad(nullptr, {0, 100, 400, 300}, kGreen);
    list.LeaveOutHidden();
    ASSERT_EQ(list.Commands().size(), 2);
    EXPECT_EQ(list.Commands()[0].clip, (PixelRect{0, 0, 400, 100}));
    EXPECT_EQ(list.Commands()[1].clip, (PixelRect{0, 0, 400, 400}));

    // A picture opaque only in its middle hides what lies wholly within that, a filter's reach from its rim.
    const Asset<Texture> framed =
        Picture(64, 64, [](float x, float y) { return std::min({x, y, 64 - x, 64 - y}) > 8 ? 1.0f : 0.0f; });
    const auto framedHides = [&](const Rect& under) {
        list.Reset(400, 400);
        list.PushClip({0, 0, 399, 400});
        list.AddQuad(nullptr, under, kRed);
        list.PopClip();
        // Drawn at twice its size from 100 on, the picture is opaque from 8 pixels in, which is
        // 116 to 212 on screen. A quad from 140 to 188 lies within that; one that starts at 110
        // does not.
        list.AddQuad(framed.Get(), {100, 100, 128, 128}, kWhite);
        list.LeaveOutHidden();
        return hidden::Triangles(list) == 2;
    };
    EXPECT_TRUE(framedHides({140, 140, 48, 48}));
    EXPECT_FALSE(framedHides({110, 140, 48, 48}));
}

// A shape that shrinks needs its surface's smaller levels, and choosing a level costs the device for every pixel, so
// a shape sure to come from the full size level is parted from the shapes that shrink round it. Any other shape is
// drawn as it would be in one command with them: with levels wherever something in the run shrinks.
TEST_F(PixelTest, OnlyWhatIsSureToComeFromTheFullSizeLevelIsDrawnWithoutLevels) {
    DrawList& list = offscreen->List();
    const Asset<Texture> stripes = Picture(100, 100, [](float x, float y) { return std::min(x, y) / 20; });
    // Shapes of one picture, each kind in a place of its own: F upright at `size` of the picture, U turned at 0.6,
    // S at 0.4.
    const auto build = [&](std::string_view kinds, float size) {
        list.Reset(400, 400);
        list.Clear(kBlack);
        for (const char kind : kinds) {
            if (kind == 'U') {
                list.SetTransform({{0.8f, 0.6f}, {-0.6f, 0.8f}, {330, 30}});
                list.AddQuad(stripes.Get(), {0, 0, 60, 60}, kWhite);
                list.SetTransform({});
            } else if (kind == 'S') {
                list.AddQuad(stripes.Get(), {250.3f, 250.6f, 40, 40}, kWhite);
            } else {
                // Both edges are off the pixel grid by a fraction, so the texture is filtered and
                // a wrong level would change the result.
                list.AddQuad(stripes.Get(), {20.3f, 20.6f, 100 * size, 100 * size}, kWhite);
            }
        }
    };
    // Whether each shape is drawn with levels.
    const auto levels = [&](std::string_view kinds) {
        // Just above half the picture's size, where a shape that stands upright is still sure of
        // the full size level.
        build(kinds, 0.51f);
        std::string drawn;
        for (const DrawCommand& command : list.Commands()) {
            // A quad has six indices, so a command of 12 adds two letters: "L" for drawn with
            // levels and "-" for without.
            if (command.kind == DrawCommand::Kind::Triangles) drawn.append(command.indexCount / 6, "-L"[command.shrinks]);
        }
        return drawn;
    };
    // Nothing here shrinks, so even the turned shape goes without levels.
    EXPECT_EQ(levels("FU"), "--");
    // The order matters. An F that meets the S by itself is parted from it, as in "FSU"; once a U
    // has joined the F before the S comes, as here and in "FUS", all three take levels.
    EXPECT_EQ(levels("UFS"), "LLL");
    EXPECT_EQ(levels("FUS"), "LLL");
    EXPECT_EQ(levels("FSU"), "-LL");
    // The F after the S is parted, while the U behind it still takes levels because its run holds
    // a shape that shrinks.
    EXPECT_EQ(levels("SFU"), "L-L");
    EXPECT_EQ(levels("USF"), "LL-");
    EXPECT_EQ(levels("FFSFF"), "--L--");

    // Drawn without levels, a shape that is sure to come from the full size level looks as it does with them.
    for (const float size : {0.505f, 0.51f, 0.6f, 0.75f, 1.0f, 1.7f}) {
        // The same three shapes in two orders: in the first F is drawn with levels, in the second
        // without. They stand in separate places, so the order itself changes nothing in the
        // picture.
        build("UFS", size);
        offscreen->Draw();
        const Bitmap withLevels = offscreen->Read();
        build("FSU", size);
        // Command 0 is the clear, and 1 holds the F. If it had levels here, the comparison below
        // would prove nothing.
        ASSERT_FALSE(list.Commands()[1].shrinks) << size;
        offscreen->Draw();
        Keep(offscreen->Read());
        EXPECT_TRUE(picture.pixels == withLevels.pixels) << size;
    }
}

}  // namespace
}  // namespace engine
