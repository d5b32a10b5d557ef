/*
 * Checks the word, item and rating tables, partly on the game's own data and partly on small files
 * added by the test. Added rows are chosen to clash with existing ones, to lack a picture or to
 * leave a stage out, so that the fallbacks show. The rating tests feed stage and score in through
 * TempData, which outlives a scene load and so carries values from one call to the next.
 */
#include "core/resources/resource_manager.hpp"
#include "core/run/temp_data.hpp"
#include "core/save/kelbot_save.hpp"
#include "core/score/result_score_data.hpp"
#include "core/tables/item_collection_database.hpp"
#include "core/words/word_data_instance.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

using enum TotalRating;
using Tables = GameTest;

TEST_F(Tables, WordsFollowTheSavedLanguageAndTheFirstRowWins) {
    // The first row repeats a tag that the game's words already have, so its "Aye" must lose to
    // "Yes". The second adds a new tag with a Windows line break.
    AddFile("Data/Word/Zzz.asset.yaml", R"(ScriptableWordData:
  WordList:
    - {tag: COMMON_BUTTON_YES, japanese: ええ, english: Aye}
    - {index: 9001, tag: OWN_KEY, japanese: "上\r\n下", english: Own})");
    const WordDataInstance& words = *WordDataInstance::Instance();
    SaveSystemData& options = KelbotSave::Instance()->SystemData();
    // With no language chosen, the English words are used.
    options.SetLanguage(SELECT_LANGUAGE_TYPE::None);
    EXPECT_EQ(words.GetWordData(1), "Yes");
    EXPECT_EQ(words.GetWordData("OWN_KEY"), "Own");
    options.SetLanguage(SELECT_LANGUAGE_TYPE::Japanese);
    EXPECT_EQ(words.GetWordData(WordTag::Tag::COMMON_BUTTON_YES), "はい");
    // The joined text is empty only if each lookup is: an unused index, a tag in the wrong case
    // and an unknown tag.
    EXPECT_EQ(words.GetWordData(31) + words.GetWordData("own_key") + words.GetWordDataTag("?"), "");
    // Found with a bare \n although the file has \r\n, so line breaks are evened out.
    EXPECT_EQ(words.GetWordDataIndex("上\n下"), 9001);
    EXPECT_EQ(words.GetWordDataIndex("?"), -1);
}

TEST_F(Tables, AMisspeltWordTagIsAnError) {
    AddFile("Words.asset.yaml", "ScriptableWordData: {WordList: [{tag: COMMON_BUTON_YES}]}");
    EXPECT_THROW(Resources::Load<ScriptableWordData>("Words"), ContentError);
}

TEST_F(Tables, EveryWordIsUniqueAndInBothLanguages) {
    std::set<int> indexes;
    std::set<std::string> tags;
    for (const KelbotWordData& row : WordDataInstance::Instance()->m_data->WordList) {
        EXPECT_TRUE(indexes.insert(row.index).second && tags.insert(row.tag).second) << row.tag;
        // A row may be blank in both languages, but not in just one.
        EXPECT_EQ(row.japanese.empty(), row.english.empty()) << row.tag;
    }
}

TEST_F(Tables, ItemsGiveTheirIdsAndPictures) {
    AddFile("Data/Item Collection Database.asset.yaml",
            "ItemCollectionDatabase: {records: [{itemCollectionId: b, fileName: nothing}, {itemCollectionId: a}]}");
    ItemCollectionDatabase& items = *ItemCollectionDatabase::Instance();
    // The ids keep the order of the file and are not sorted.
    EXPECT_THAT(items.ItemCollectionIdList(), testing::ElementsAre("b", "a"));
    EXPECT_FALSE(items.GetSprite("b") || items.GetSprite("unknown"));
    // The path counts as loaded even though no picture was found there, because GetSprite("b") has
    // already tried it.
    EXPECT_TRUE(ResourceManager::Instance()->ExistLoad("Texture/UI/collection_dust/nothing"));
}

class Rating : public GameTest {
protected:
    Rating() {
        AddFile("Stages.asset.yaml", R"(ScriptableStageData:
  StageList: [{stage: 0, maxScore: 1234, recommendedItem: 3}, {stage: 1, maxScore: 100}])");
        AddFile("Rates.asset.yaml", R"(ScriptableKakeraRateData:
  rateList: [{rank: Amazing, rate: 100}, {rank: Excelent, rate: 80}, {rank: Great, rate: 50}, {rank: Good, rate: 30}])");
        LoadTitle();
    }

    void LoadTitle() {
        Load("- {name: Scores, components: [{ResultScoreData: {m_stageData: Stages, m_kakeraData: Rates}}]}");
        Frames(2);
    }

    // Leaves stage and score set in TempData, from where GetGuageRate() takes them.
    static float Gauge(int stage, int score, TotalRating rank) {
        TempData::Instance()->SetStage(stage);
        TempData::Instance()->SetScore(score);
        return ResultScoreData::Instance()->GetGuageRate(rank);
    }
};

TEST_F(Rating, ThresholdsRoundUpToTensInSinglePrecision) {
    // 80 percent of 1234 is 987.2, rounded up to 990, so 989 is still Great. The full 1234 rounds
    // up to 1240, which puts Amazing out of reach. In stage 1, the float for 0.3 is slightly above
    // it, so 30 percent of 100 ends just over 30 and becomes 40. Stage 2 has no row and rates
    // Poor.
    const std::tuple<int, int, TotalRating> cases[] = {{0, 989, Great}, {0, 990, Excelent}, {0, 1234, Excelent},
                                                       {1, 100, Amazing}, {1, 39, Poor}, {1, 40, Good}, {2, 9999, Poor}};
    for (const auto& [stage, score, rating] : cases) {
        EXPECT_EQ(ResultScoreData::GetTotalResult(0, stage, 0, score, 0), rating) << stage << " " << score;
    }
    const ResultScoreData& scores = *ResultScoreData::Instance();
    // The top rank gives the plain maximum, not the rounded 1240; Great gives the threshold of the
    // rank above it.
    EXPECT_EQ(scores.GetNextKakeraCount(0, 0, 0, Amazing), 1234);
    EXPECT_EQ(scores.GetNextKakeraCount(0, 0, 0, Great), 990);
    EXPECT_EQ(scores.GetNextKakeraCount(0, 1, 0, Max), 40);
    EXPECT_EQ(scores.GetNextKakeraCount(0, 2, 0, Good), 0);
    EXPECT_EQ(scores.GetRecommendedItem(0, 0, 0), 3);
    EXPECT_EQ(scores.GetMaxScore(0, 0, 1), 0);
}

TEST_F(Rating, TheGaugeIsAlwaysANumber) {
    // Great begins at 50 and Excelent at 80, so 65 is (65 - 50) / (80 - 50) = 0.5.
    EXPECT_FLOAT_EQ(Gauge(1, 65, Great), 0.5f);
    EXPECT_EQ(Gauge(1, 100, Amazing), 1);
    EXPECT_EQ(Gauge(0, 1234, Amazing), 1);
    EXPECT_EQ(Gauge(1, 10, Poor), 0);
    // Without a row there is no span to divide by, and the result must be 0 rather than NaN.
    EXPECT_EQ(Gauge(2, 10, Great), 0);
}

TEST_F(Rating, ReturningToTheTitleKeepsTheAttemptsValues) {
    TempData::Instance()->SetIsReview(true);
    TempData::Instance()->SetTipsIndex(5);
    // Creates the score object a second time, which must not reset TempData.
    LoadTitle();
    EXPECT_TRUE(TempData::Instance()->IsReview());
    TempData::Instance()->Init();
    EXPECT_FALSE(TempData::Instance()->IsReview());
    // Init() clears the review mark but keeps the tips index.
    EXPECT_EQ(TempData::Instance()->TipsIndex(), 5);
}

}  // namespace
}  // namespace kelbot
