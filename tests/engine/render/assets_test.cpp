/*
 * Checks the header read from a drawing's root element, the texture atlas under a tight budget,
 * and how renderers deal with materials and sorting layers. The first two parts are plain tests of
 * single classes; the others load a small scene through the game fixture.
 */
#include "engine/render/atlas.hpp"
#include "engine/render/drawing_header.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/game_test.hpp"

namespace engine {
namespace {

// Mixes both kinds of quotes, a declaration in front and two spaces between numbers. The border
// reads left, top, right, bottom, and the wrap on the inner element must not count.
TEST(DrawingHeader, ReadsOnlyTheRootElement) {
    const DrawingHeader header = DrawingHeader::Parse(
        R"(<?xml version="1.0"?><svg data-ppu='200' data-pivot="3  4.5" data-border="1 2 3 4"><g data-wrap="repeat"/>)",
        "a.svg");
    EXPECT_EQ(header.pixelsPerUnit, 200);
    EXPECT_EQ(header.pivot, Vector2(3, 4.5f));
    EXPECT_EQ(header.border.top, 2);
    EXPECT_EQ(header.border.bottom, 4);
    EXPECT_FALSE(header.repeats);

    // In turn: a wrong root, a size of zero, one number where two belong, words for numbers, an
    // unknown value, a misspelt attribute, and an attribute without a value. Each must be an error
    // and not be passed over.
    for (const char* faulty : {"<g>", "<svg data-ppu=\"0\">", "<svg data-pivot=\"1\">", "<svg data-pivot=\"a b\">",
                               "<svg data-wrap=\"x\">", "<svg data-pviot=\"1 2\">", "<svg data-ppu>"}) {
        EXPECT_THROW(DrawingHeader::Parse(faulty, "a.svg"), ContentError) << faulty;
    }
}

TEST(Atlas, GivesUpWhatIsStaleWhenOverBudgetAndBringsItBack) {
    using Kind = Atlas::Change::Kind;
    const Texture kept("", Bitmap(64, 64), Texture::Wrap::Repeat), dropped("", Bitmap(64, 64), Texture::Wrap::Repeat);
    // A budget of 1 is less than either picture needs, so whatever goes unused for long has to be
    // given up.
    Atlas atlas(1);
    const int surface = atlas.Locate(dropped, false).surface;
    atlas.Locate(kept, false);
    const std::size_t both = atlas.BytesInUse();
    // Throws away the changes from the first placing, so that the list read at the end holds what
    // came after.
    atlas.TakeChanges();
    // `dropped` goes unused for 200 frames while `kept` is asked for in each one. Over budget or
    // not, what is in use stays.
    for (int frame = 0; frame < 200; ++frame) {
        atlas.BeginFrame();
        atlas.Locate(kept, false);
    }
    EXPECT_EQ(atlas.BytesInUse(), both / 2);

    atlas.Locate(dropped, false);
    std::vector<Kind> kinds;
    for (const Atlas::Change& change : atlas.TakeChanges()) {
        EXPECT_EQ(change.surface, surface);
        kinds.push_back(change.kind);
    }
    // The surface's number is used again, so its release has to come before its creation, and the
    // pixels last.
    EXPECT_EQ(kinds, (std::vector{Kind::Release, Kind::Create, Kind::Write}));
}

using RendererTest = GameTest;

TEST_F(RendererTest, ItsOwnMaterialIsACopyMadeOnce) {
    Load("- {name: Thing, components: [SpriteRenderer: {material: Materials/Flash}]}");
    Renderer& renderer = Get<SpriteRenderer>("Thing");
    const Asset<Material> shared = renderer.SharedMaterial();
    // The second call of OwnMaterial must return the same copy, or the value written here would be
    // lost, and the shared material must keep its 0.
    renderer.OwnMaterial().SetFloat("_Alpha", 1);
    EXPECT_EQ(renderer.OwnMaterial().GetFloat("_Alpha"), 1);
    EXPECT_EQ(shared->GetFloat("_Alpha"), 0);
    // Giving up a copy that is already gone must change nothing.
    for (int twice = 0; twice < 2; ++twice) {
        renderer.DestroyOwnMaterial();
        EXPECT_EQ(renderer.SharedMaterial(), shared);
    }
}

TEST_F(RendererTest, AnUnknownSortingLayerIsTheDefaultInCodeAndAnErrorInContent) {
    EXPECT_EQ(SortingLayer::Named("").Name(), "Default");
    EXPECT_EQ(SortingLayer::WithId(999).Name(), "Default");
    // A round trip through the id must come back to the same layer.
    for (const SortingLayer& layer : SortingLayer::All())
        EXPECT_EQ(SortingLayer::WithId(layer.Id()).Name(), layer.Name());
    EXPECT_THROW(Load("- components: [SpriteRenderer: {sortingLayer: Platform}]"), ContentError);
}

}  // namespace
}  // namespace engine
