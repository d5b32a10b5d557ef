/*
 * Follows achievements from saved progress to the games service, which is replaced by a recorder.
 * The fixture installs the recorder, a small achievement table and matching progress; tests then
 * sign in, run the check and compare the saved flags with the recorded reports. Signing in has to
 * come first, since reports depend on its outcome while flags do not.
 */
#include "core/achievements/kelbot_achievement.hpp"
#include "core/achievements/kelbot_achivement_manager.hpp"
#include "core/save/kelbot_save.hpp"
#include "engine/services/service_settings.hpp"
#include "engine/services/services.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

using enum AchievementData::AchivementFlag;

struct RecordingGames : GamesService {
    void Activate() override {}
    void Authenticate(Answer answer) override {
        // The answer arrives later instead of inside the call, and online is read at that moment.
        Services::AnswerLater([this, answer] { answer(online); });
    }
    void ReportProgress(const std::string& id, float percent, Answer) override {
        reports.push_back(Format("{0} {1:F}", id, percent));
    }
    void ShowAchievements() override { ++shown; }

    bool online = true;
    int shown = 0;
    std::vector<std::string> reports;
};

class Achievements : public GameTest {
protected:
    Achievements() {
        // The service holder takes ownership of the recorder; the fixture's raw pointer is only
        // for looking at it and must not be deleted.
        Services::Get().games.reset(games);
        AddFile("Data/Achievement/AchievementData.asset.yaml", R"(ScriptableAchievementData:
  AchieveList:
    - {index: RANK_LV1, type: RANK, data: 1}
    - {index: PARTS_LV1, type: PARTS, data: 2}
    - {index: DUST_LV1, type: DUST, data: 100}
    - {index: GOAL_LV1, type: GOAL, data: 7}
    - {index: GOAL_LV4, type: GOAL, data: 30})");
        // The progress meets GOAL_LV1 exactly, exceeds DUST_LV1 and gives one collected item
        // towards the two of PARTS_LV1.
        save.GameData().SetTotalGoal(7);
        save.GameData().SetTotalDust(250);
        save.ItemCollectionData().SetRecord(save.ItemCollectionData().GetOrCreateRecord("sock"));
    }

    void SignIn() {
        // Sign-in cannot be complete yet, as its answer needs a frame to arrive.
        EXPECT_FALSE(KelbotAchivementManager::Instance()->IsInitialized());
        Frames();
        EXPECT_TRUE(KelbotAchivementManager::Instance()->IsInitialized());
    }

    void CheckAndShow() {
        KelbotAchievement::Instance()->CheckAchievement();
        // The callback fails the test if it is called, in the signed-in case and in the failed
        // one.
        KelbotAchivementManager::Instance()->ShowAchievement([] { ADD_FAILURE(); });
        Frames(2);
        EXPECT_TRUE(save.GameData().CheckAchievementFlag(GOAL_LV1) && save.GameData().CheckAchievementFlag(DUST_LV1));
        EXPECT_FALSE(save.GameData().CheckAchievementFlag(GOAL_LV4));
    }

    RecordingGames* games = new RecordingGames;
    KelbotSave& save = *KelbotSave::Instance();
};

TEST_F(Achievements, EveryLevelIsReportedKindByKind) {
    SignIn();
    CheckAndShow();
    // Reports are grouped by kind, not in table order. Goal level 4 is 7 of 30, or 23.33 percent,
    // parts are 1 of 2, and dust at 250 of 100 is capped at 100.
    EXPECT_THAT(games->reports, testing::ElementsAre("goal_lv1 100.00", "goal_lv4 23.33", "dust_lv1 100.00",
                                                     "parts_lv1 50.00", "rank_lv1 0.00"));
    EXPECT_EQ(games->shown, 1);
}

TEST_F(Achievements, AFailedSignInStillAnswersAndLevelsAreStillFlagged) {
    games->online = false;
    SignIn();
    // Coming online after the failed answer must not bring back reports.
    games->online = true;
    CheckAndShow();
    EXPECT_TRUE(games->reports.empty());
    EXPECT_EQ(games->shown, 0);
}

TEST_F(Achievements, TheGamesServiceKnowsEveryIdentifier) {
    for (int index = 0; index < static_cast<int>(MAX); ++index) {
        EXPECT_THAT(ServiceSettings::Get().achievements,
                    testing::Contains(testing::Field(&ServiceSettings::Achievement::id,
                                                     AchievementData::AchievementIDs(index, AchievementData::DeviceType::Android))));
    }
    // MAX is one past the last valid index, so sending it has to throw.
    EXPECT_THROW(KelbotAchivementManager::Instance()->SendAchievement(static_cast<int>(MAX), 1, 1), RangeError);
}

}  // namespace
}  // namespace kelbot
