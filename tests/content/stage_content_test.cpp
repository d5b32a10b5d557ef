// What every stage of the campaign must hold, checked on the shipped content.

#include "core/tables/score_tables.hpp"
#include "engine/render/font.hpp"
#include "play/driver/stage_survey.hpp"
#include "stage/flow/stage_list_database.hpp"
#include "stage/tiles/grid_kind.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

// World and stage are zero-based positions in the stage list, and level is the difficulty from 0
// to 2. Together the three numbers identify a row of the score table.
struct Place {
    int world, stage, level;
    std::string scene;
};

/// Every stage of the list at every difficulty whose scene is in the build.
std::vector<Place> BuiltStages() {
    // Indexed by level: a stage whose scene is called Cave is looked for as Cave, Cave_Hard and
    // Cave_VeryHard.
    constexpr const char* suffixes[] = {"", "_Hard", "_VeryHard"};
    const Asset<StageListDatabase> list = Resources::Load<StageListDatabase>("Data/StageList");
    std::vector<Place> places;
    for (int level = 0; level < 3; ++level) {
        for (int world = 0; world < static_cast<int>(list->stageList.stages.size()); ++world) {
            const auto& subStages = list->stageList.stages[world].subStages;
            for (int stage = 0; stage < static_cast<int>(subStages.size()); ++stage) {
                std::string scene = subStages[stage].sceneName + suffixes[level];
                // Listed stages without a scene in the build are skipped silently, so the tests
                // cover the scenes that exist.
                if (Scenes::Exists(scene)) places.push_back({world, stage, level, std::move(scene)});
            }
        }
    }
    return places;
}

class StageContent : public GameTest {
protected:
    void Visit(const Place& place) {
        Scenes::LoadNow(place.scene);
        // The frames let the loaded objects start before a test inspects them.
        Frames();
    }
};

TEST_F(StageContent, EachFullScoreIsTheDustReallyInItsStage) {
    const Asset<ScriptableStageData> scores = Resources::Load<ScriptableStageData>("Data/Score/StageData");
    const std::vector<Place> places = BuiltStages();
    // With no places the loop would check nothing and still pass.
    ASSERT_FALSE(places.empty());
    for (const Place& place : places) {
        const auto row = std::ranges::find_if(scores->StageList, [&](const KelbotStageData& data) {
            return data.world == place.world && data.stage == place.stage && data.difficult == place.level;
        });
        // This must stop the test, since the row is dereferenced below.
        ASSERT_NE(row, scores->StageList.end()) << place.scene << " has no score row";
        Visit(place);
        // The survey reads whichever scene is active, so the visit has to come first.
        const drive::StageSurvey survey = drive::StageSurvey::OfActiveScene();
        EXPECT_EQ(row->maxScore, survey.FullScore()) << place.scene << " holds " << survey.dust << " dust";
        EXPECT_EQ(survey.lostItems.size(), 1u) << place.scene << " should hide one lost item";
    }
}

TEST_F(StageContent, EveryGridIsSetUpByItsRules) {
    for (const Place& place : BuiltStages()) {
        Visit(place);
        // Inactive grids are included, so hiding one does not exempt it from the rules.
        const std::vector<GridKind*> grids = FindComponents<GridKind>(Inactive::Include);
        EXPECT_FALSE(grids.empty()) << place.scene << " has no grid";
        for (GridKind* grid : grids) {
            // All the passes append to this one list, and every message becomes a failure of its
            // own. One run thus reports all breaches in all stages. A new kind of pass has to be
            // added here by hand to take effect.
            GridKind::Messages messages;
            grid->ValidateStage(messages);
            grid->ValidateStageForground(messages);
            grid->ValidateStagePlatforms(messages);
            grid->ValidateStageDecoration(messages);
            grid->ValidateStageBackground(messages);
            grid->ValidateStageProps(messages);
            grid->ValidateStageDamage(messages);
            grid->ValidateStageSlip(messages);
            grid->ValidateStageSticky(messages);
            for (const StageVaidateMessage& message : messages) ADD_FAILURE() << place.scene << ": " << message.text;
        }
    }
}

TEST_F(StageContent, BothFacesDrawEveryCharacterOfTheContent) {
    for (const char* suffix : {".yaml", ".html", ".txt"}) {
        for (const std::string& path : Resources::List("", suffix)) {
            // The listed paths come without the suffix that was asked for, so it is put back for
            // reading.
            const std::optional<std::string> text = Resources::ReadFile(path + suffix);
            ASSERT_TRUE(text) << path;
            std::set<char32_t> missing;
            // The text is decoded first because a font is asked for whole characters, not for
            // single bytes.
            for (const char32_t character : DecodeUtf8(*text)) {
                // Line breaks, tabs and other control characters need no glyph, nor does the byte
                // order mark.
                if (character < U' ' || character == 0xFEFF) continue;
                // A character missing from either face counts, and the set reports it once per
                // file.
                if (!Font::Regular().Has(character) || !Font::Bold().Has(character)) missing.insert(character);
            }
            EXPECT_TRUE(missing.empty()) << path << suffix << " has " << EncodeUtf8(std::u32string(missing.begin(), missing.end()));
        }
    }
}

}  // namespace
}  // namespace kelbot
