/*
 * Plays whole attempts up to the result screen and checks what the player sees there and what the
 * save keeps. A test begins an attempt, sets up the tables, counters or finds it needs, and then
 * clears with a score. It goes on to read the result widgets, leave for the title scene, or
 * restart and look at the save. The tables and the save are reached through shared instances, so
 * they must be changed after Begin and before the clear.
 */
#include "core/adverts/ads_manager.hpp"
#include "core/contracts/kelbot_game_event.hpp"
#include "core/score/result_score_data.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "ui/hud/attempt_test.hpp"
#include "ui/result/result_ui.hpp"
#include "ui/result/result_widgets.hpp"

namespace kelbot {
namespace {

class ResultTest : public AttemptTest {
public:
    /// Ends the attempt with that score, and waits until the result has been shown in full.
    ResultUI& Clear(int score) {
        // The score has to be in place before the goal event, because that event ends the attempt
        // and leads to the result.
        Attempt().SetScore(score);
        KelbotGameEvent::Trigger("Goal");
        Play("ready GoHome");
        return Get<ResultUI>("ResultUI");
    }

    /// Says whether an advert came on the way.
    bool GoHome() {
        Play("tap GoHome");
        bool advert = false;
        EXPECT_TRUE(Until(
            [&] {
                // The advert can be gone again before the result is, so it is sampled on each poll
                // and remembered once seen.
                advert = advert || AdsManager::Instance()->IsAdsView();
                return !FindComponent<ResultUI>();
            },
            15));
        EXPECT_EQ(Scenes::Active().name, "Title");
        return advert;
    }

    // Replaces both lists in the shared score data, so the next Clear rates its score by them.
    static void UseTables(std::vector<KelbotStageData> stages, std::vector<KakeraRateData> rates) {
        ResultScoreData::Instance()->m_stageData->StageList = std::move(stages);
        ResultScoreData::Instance()->m_kakeraData->rateList = std::move(rates);
    }

    static std::array<int, 3> HighestClear() {
        const SaveStageData& stages = Save().StageData();
        return {stages.HighestClearWorld(), stages.HighestClearStage(), stages.HighestClearLevel()};
    }
};

TEST_F(ResultTest, TheGaugeClimbsToTheRatingAndEndsWhateverTheTablesSay) {
    using enum TotalRating;
    struct Case {
        const char* name;
        bool hasRow;
        int score;
        TotalRating rating;
        // The fill is the score's place between its own threshold and the next one. A score of 60
        // lies between 50 and 80, which gives (60 - 50) / (80 - 50) = 1/3. For 100 the top
        // threshold equals maxScore, so the band has no width and the gauge has to be full.
        float fill;
    };
    for (const Case& expected : {Case{"inside a band", true, 60, Great, 1 / 3.f},
                                 {"at a threshold", true, 20, Good, 0},
                                 {"a band of no width", true, 100, Amazing, 1},
                                 {"below every threshold", true, 5, Poor, 0},
                                 {"no row for the stage", false, 70, Poor, 0}}) {
        SCOPED_TRACE(expected.name);
        Restart();
        Begin();
        // The attempt is at stage 0, so a row for stage 1 leaves it without one. A score of 70
        // then rates Poor with an empty gauge, where the thresholds alone would give Great.
        UseTables({{.stage = expected.hasRow ? 0 : 1, .maxScore = 100}},
                  {{Amazing, 100}, {Excelent, 80}, {Great, 50}, {Good, 20}, {Poor, 10}});
        const ResultUI& result = Clear(expected.score);
        // The rating indexes both sprite lists, so their order has to follow the enumerators.
        const int rank = static_cast<int>(expected.rating);
        EXPECT_TRUE(result.m_rankIcon->sprite == result.m_rankSpriteList[rank]);
        EXPECT_TRUE(result.m_resultText->sprite == result.m_ResultTextSpriteList_en[rank]);
        EXPECT_NEAR(result.m_guageImage->FillAmount(), expected.fill, 1e-4);
        EXPECT_EQ(result.m_scoreBoard->m_scoreText->text, ToText(expected.score));
    }
}

TEST_F(ResultTest, OnlyABetterScoreIsARecordButEveryClearAddsToTheTotals) {
    // The second 40 only equals the best score and is no record, while 41 beats it by one.
    for (const auto& [score, isRecord] : {std::pair{40, true}, {40, false}, {10, false}, {41, true}}) {
        Begin();
        EXPECT_EQ(Clear(score).m_newIcon->color.a == 1, isRecord) << score;
        Restart();
    }
    EXPECT_EQ(Save().StageData().GetStageData(0, 0, 0)->Score(), 41);
    // All four scores add up, records or not: 40 + 40 + 10 + 41 = 131.
    EXPECT_EQ(Save().GameData().TotalDust(), 131);
    EXPECT_EQ(Save().GameData().TotalGoal(), 4);
}

TEST_F(ResultTest, ProgressNeverMovesBackwards) {
    using Position = std::array<int, 3>;
    // Positions are world, stage, level, but the level weighs most and the world comes before the
    // stage. So {1, 3, 0} does not replace {2, 0, 0}, {0, 0, 1} does, and {5, 3, 0} cannot replace
    // that in turn.
    for (const auto& [cleared, highest] : {std::pair<Position, Position>{{2, 0, 0}, {2, 0, 0}},
                                           {{1, 3, 0}, {2, 0, 0}},
                                           {{0, 0, 1}, {0, 0, 1}},
                                           {{5, 3, 0}, {0, 0, 1}}}) {
        Begin(cleared[0], cleared[1], cleared[2]);
        Clear(0);
        Restart();
        EXPECT_EQ(HighestClear(), highest);
    }
}

TEST_F(ResultTest, EachFindGetsAnIconAndIsNewOnlyTheFirstTime) {
    for (const bool first : {true, false}) {
        Begin();
        Hero().sweeping->dustStocksByItemId = {{"bane_key", 2}, {"d000", 9}, {"unlisted", 1}};
        const auto icons = Clear(9).GetComponentsInChildren<TresureIcon>();
        // The count is asserted first, since the loop below would pass on an empty list.
        ASSERT_EQ(icons.size(), 2u);
        for (const TresureIcon* icon : icons) EXPECT_EQ(icon->m_newImage->GetObject().ActiveSelf(), first);
        Restart();
    }
    // Two rounds with two keys each make 4, so finds that are no longer new are still counted.
    EXPECT_EQ(Save().ItemCollectionData().GetRecord("bane_key")->collected, 4);
    EXPECT_FALSE(Save().ItemCollectionData().GetRecord("d000"));
    EXPECT_EQ(Save().GameData().FirstCollection(), SaveGameData::CHECK);
}

TEST_F(ResultTest, AnAdvertThatIsDueComesOnceAndTheFourthClearAsksForAReview) {
    Begin();
    // With the count at 3 the advert is due on this clear. Two earlier goals make this clear the
    // third and the next one the fourth, which is the one that asks for the review.
    Save().GameData().SetResultNotAdsCount(3);
    Save().GameData().SetTotalGoal(2);
    Clear(0);
    EXPECT_TRUE(GoHome());
    EXPECT_FALSE(Attempt().IsReview());

    Begin();
    Clear(0);
    // Stops at the Finish state and does not wait for the result to disappear, as GoHome would.
    Play("tap GoHome\nuntil ResultUI ResultUI.state Finish");
    EXPECT_FALSE(AdsManager::Instance()->IsAdsView());
    // The count stood at 3 before the advert, so a 1 here means that it started again.
    EXPECT_EQ(Save().GameData().ResultNotAdsCount(), 1);
    EXPECT_TRUE(Attempt().IsReview());
}

TEST_F(ResultTest, NoAdvertComesBeforeTheEnding) {
    Begin(5, 3, 0);
    Save().GameData().SetResultNotAdsCount(3);
    Clear(0);
    EXPECT_FALSE(GoHome());
    // The count is neither used up nor advanced, so the advert stays due.
    EXPECT_EQ(Save().GameData().ResultNotAdsCount(), 3);
}

TEST_F(ResultTest, AnAdvertThatGoesWrongStillLeadsHome) {
    for (const char* fault : {"advert refuse", "advert fail-load", "advert fail-show"}) {
        SCOPED_TRACE(fault);
        Begin();
        Save().GameData().SetResultNotAdsCount(3);
        Clear(0);
        Play(fault);
        // The checks inside GoHome do the work: the result has to vanish in time and the title
        // scene has to be active. Whether an advert was seen does not matter here.
        GoHome();
    }
}

}  // namespace
}  // namespace kelbot
