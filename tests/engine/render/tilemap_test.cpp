/*
 * Loads small scenes from YAML strings and checks the cells, sprites and objects their tilemaps
 * produce. The fixture adds the shared tile and template files first, because the legends name
 * them by path. Tests then read the map, and some change it with SetTile and read it again.
 */
#include "engine/render/tilemap.hpp"

#include "engine/render/rule_tile.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/game_test.hpp"

namespace engine {
namespace {

class TilemapTest : public GameTest {
protected:
    TilemapTest() {
        AddFile("Test/Block.asset.yaml", "Tile: {}");
        // The middle row asks for no Ground on the left and one on the right, and MirrorX also
        // tries it flipped. In a longer row of Ground, only the two ends match and get the sprite.
        AddFile("Test/Ground.asset.yaml", R"(
RuleTile:
  rules: [{pattern: "??? .## ???", transform: MirrorX, colliderType: None, sprites: [Texture/Effects/fade_dots]}]
)");
        AddFile("Test/Coin.template.yaml", "components: [SpriteRenderer]");
    }
};

TEST_F(TilemapTest, TheLegendPlacesTilesAndObjects) {
    Load(R"(
- name: Grid
  position: [10, 0]
  components: [Grid: {cellSize: [2, 2]}]
  children:
    - name: Main
      components:
        - Tilemap:
            origin: [-1, 0]
            legend:
              "#": Test/Block
              "^": {tile: Test/Ground, tilemap: ../Other}
              "o": [Test/Block, {use: Test/Coin, name: Prize, position: [0, 0.25], set: {SpriteRenderer.flipX: true}}]
            rows: |
              ..o
              #^.
    - {name: Other, components: [Tilemap]}
)");
    Tilemap& main = Get<Tilemap>("Main");
    // Rows are written top down but y counts upwards, so "#^." is y 0 and "..o" is y 1. Main keeps
    // two cells, both Block, because "^" goes to Other.
    EXPECT_EQ(main.GetCellBounds(), (CellBounds{{-1, 0}, {3, 2}}));
    EXPECT_EQ(main.Cells().size(), 2u);
    EXPECT_EQ(main.UsedTiles().size(), 1u);
    EXPECT_EQ(main.WorldToCell({9.9f, 2}), (Vector2Int{-1, 1}));
    EXPECT_EQ(Get<Tilemap>("Other").TileAt({0, 0})->AssetName(), "Ground");
    // The centre of cell (1, 1) plus the legend's offset: x = 10 + 1.5 * 2 = 13, y = 1.5 * 2 +
    // 0.25 = 3.25.
    EXPECT_EQ(Find("Prize").GetTransform().Position(), Vector3(13, 3.25f));
    EXPECT_TRUE(Get<SpriteRenderer>("Prize").flipX);
    EXPECT_TRUE(Get<SpriteRenderer>("Prize").IsActiveAndEnabled());

    SceneObject& copy = Instantiate(Find("Grid"));
    EXPECT_EQ(copy.ChildCount(), 3);
    EXPECT_EQ(copy.GetComponentInChildren<Tilemap>()->Cells().size(), 2u);
}

TEST_F(TilemapTest, ChangingACellRefreshesItsNeighbours) {
    Load(R"(- {name: Map, components: [Tilemap: {legend: {"#": Test/Ground, b: Test/Block}, rows: ["####b"]}]})");
    Tilemap& map = Get<Tilemap>("Map");
    // Draws each cell as one character: '-' without a sprite, '<' for a left end, '>' for a
    // mirrored one. "####b" gives "<-->-", as Block does not count as a Ground neighbour.
    const auto ends = [&] {
        std::string found;
        for (const auto& [position, cell] : map.Cells()) {
            found += !cell.data.sprite ? '-' : cell.data.transform.At(0, 0) > 0 ? '<' : '>';
            EXPECT_EQ(cell.data.colliderType, cell.data.sprite ? TileColliderType::None : TileColliderType::Grid);
        }
        return found;
    };
    EXPECT_EQ(ends(), "<-->-");

    const int revision = map.Revision();
    map.SetTile({0, 0}, nullptr);
    EXPECT_EQ(ends(), "<->-");
    map.SetTile({4, 0}, map.TileAt({1, 0}));
    EXPECT_EQ(ends(), "<-->");
    EXPECT_GT(map.Revision(), revision);
}

TEST_F(TilemapTest, ATilesObjectStandsInItsCellForAsLongAsTheTile) {
    AddFile("Test/Lamp.asset.yaml", "Tile: {object: !asset Test/Coin}");
    Load("- {name: Map, components: [Tilemap: {legend: {l: Test/Lamp}, rows: [.l]}]}");
    Tilemap& map = Get<Tilemap>("Map");
    Frames(1);
    map.RefreshAllTiles();
    // Reads the map after the refresh, so that a second lamp would show in the child count.
    map.Cells();
    ASSERT_EQ(Find("Map").ChildCount(), 1);
    EXPECT_EQ(Find("Map").Child(0).GetTransform().Position(), Vector3(1.5f, 0.5f));
    map.SetTile({1, 0}, nullptr);
    Frames(1);
    EXPECT_EQ(Find("Map").ChildCount(), 0);
}

TEST_F(TilemapTest, FaultyMapsAreErrors) {
    // Rows and columns in the message count from one, rows from the top. Load returns after this
    // error, while the faults below make it throw.
    ExpectError("Test.scene.yaml:2: 'x' in row 2, column 2 is not in the legend");
    Load(R"(- components: [Tilemap: {rows: ["..", ".x"]}])");

    for (const auto& [fields, message] : {
             // The first entry spells out std::pair because bare braces would give the list no
             // element type.
             std::pair("{legend: {ab: Test/Block}}", "must be one character"),
             {"{legend: {a: Test/Blok}}", "Test/Block"},
             {R"({legend: {a: {tile: {RuleTile: {rules: [pattern: "## ##"]}}}}})", "three rows of three"},
         }) {
        try {
            Load(std::string("- components: [Tilemap: ") + fields + "]");
            ADD_FAILURE() << fields;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
