/*
 * Checks how tiles, climates, brush targets and grid rules behave, mostly in small scenes loaded
 * from YAML whose components are then read or changed directly. The rule for joining tiles and the
 * list of stages are tested on plain values. The stage list case uses TEST rather than TEST_F, so
 * it runs without the fixture and its log check.
 */
#include "stage/tiles/tiles.hpp"
#include "character/health/kelbot_damage_on_touch.hpp"
#include "stage/flow/stage_list_database.hpp"
#include "stage/tiles/grid_kind.hpp"
#include "stage/tiles/stage_climate.hpp"
#include "stage/tiles/tile_authoring.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

using Tiles = GameTest;

TEST_F(Tiles, TakeTheLookOfTheClimateAndNoneInAnUnknownOne) {
    Load(R"(
- name: Grid
  children:
    - {name: Map, use: Stages/Parts/Layer, set: {Tilemap: {legend: {"#": Tiles/Ground}, rows: "##"}}})");
    Tilemap& map = Get<Tilemap>("Map");
    EXPECT_EQ(map.SpriteAt({0, 0}), Resources::Load<Sprite>("Texture/Tiles/Clover/ledge_end"));
    // The map itself is not touched between the queries: the same cell gives another sprite
    // because the climate of the grid above it changed.
    Get<StageClimate>("Grid").SetClimateID(5);
    EXPECT_EQ(map.SpriteAt({0, 0}), Resources::Load<Sprite>("Texture/Tiles/Frosting/ledge_end"));
    // An id without a look gives no sprite at all, rather than the one of the climate before.
    Get<StageClimate>("Grid").SetClimateID(99);
    EXPECT_FALSE(map.SpriteAt({0, 0}));
}

// The bush lists a sprite for both climates, so the result tells which one answered: id 2 of the
// grid gives the spikes, and id 1 on layer 31 would give the ice.
TEST_F(Tiles, ClimateSpritesAskWhenEnabledExceptOfAClimateOnTheLastLayer) {
    Load(R"(
- {name: Grid, components: [StageClimate: {_climateID: 2}]}
- {name: Silent, layer: 31, components: [StageClimate: {_climateID: 1}]}
- name: Bush
  components:
    - SpriteRenderer
    - ClimateSprite:
        targetSpriteRenderer: .
        climates: [{id: 1, sprite: Texture/Tiles/Ice/end}, {id: 2, sprite: Texture/Tiles/spikes}])");
    EXPECT_EQ(Reflected::Of(*Find("Bush").Components()[0]).FindField("sprite").Write().Text(), "Texture/Tiles/spikes");
}

TEST_F(Tiles, JoinByMergeTagsAndPassBrushesByLayerTags) {
    TaggedRuleTile a, b;
    const Tile plain;
    a.margeTags = {1, 2};
    b.margeTags = {2, 5};
    // One common tag is enough: {1, 2} and {2, 5} share 2. With {3} nothing is shared, and a tile
    // without tags or a null neighbour does not join either.
    EXPECT_TRUE(a.MatchTile(&b));
    b.margeTags = {3};
    EXPECT_FALSE(a.MatchTile(&b) || a.MatchTile(&plain) || a.MatchTile(nullptr));

    Load("- {name: Map, components: [BrushTargetTilemap: {layerTags: [3], acceptSimpleTilemap: false}]}");
    a.layerTags = {1, 3};
    EXPECT_FALSE(Get<BrushTargetTilemap>("Map").CanDraw(&a));
    EXPECT_TRUE(Get<BrushTargetTilemap>("Map").CanDraw(&plain));
}

TEST_F(Tiles, GridRulesReportEachFaultWithAFix) {
    Load(R"(
- name: Grid
  components: [GridKind: {damage: Damage, platforms: Map}]
  children:
    - {name: Map, use: Stages/Parts/SolidLayer, rotation: 10}
    - {name: Damage, use: Stages/Parts/Layer, position: [1, 0]})");
    GridKind& grid = Get<GridKind>("Grid");
    // Collects the messages of both checks and then applies all their fixes, so a second call
    // judges the grid as the first one left it.
    const auto validate = [&] {
        GridKind::Messages messages;
        grid.ValidateStagePlatforms(messages);
        grid.ValidateStageDamage(messages);
        for (const StageVaidateMessage& message : messages) message.fixButton();
        return messages;
    };
    const GridKind::Messages first = validate();
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0].text, "Damage.Transform.localPositionは(0,0,0)である必要があります。");
    EXPECT_EQ(first[1].text, "DamageにComponent:(Rigidbody2D)が必要です。");
    // Repair takes two rounds, because a component added by the first has values that break the
    // rules in turn. The third call finds nothing.
    EXPECT_FALSE(validate().empty()) << "the components just added have their defaults";
    EXPECT_TRUE(validate().empty());
    EXPECT_EQ(Get<KelbotDamageOnTouch>("Damage").DamageCausedKnockbackForce, Vector2(0, 10));
}

TEST(StageList, DevelopmentWorldsFollowTheRegularOnes) {
    StageListDatabase list;
    // Both lists get the same length, so a world index below 6 is valid on either level.
    list.stageList.stages = list.stageList.HardStages = std::vector<Stage>(6);
    list.debugStageList.stages.resize(1);
    EXPECT_EQ(list.GetStageCount(), 7);
    EXPECT_EQ(&list.GetStage(5, 1), &list.stageList.HardStages[5]);
    // Worlds count on past the six regular ones: index 6 is debug stage 6 - 6 = 0, and it is found
    // on level 1 too.
    EXPECT_EQ(&list.GetStage(6, 1), &list.debugStageList.stages[0]);
    EXPECT_THROW(list.GetStage(-1, 0), RangeError);
    EXPECT_THROW(list.GetStage(0, 3), RangeError);
    // A stage with nothing but its first field set uses that as its title.
    EXPECT_EQ((SubStage{"Scene"}.GetTitle()), "Scene");
}

}  // namespace
}  // namespace kelbot
