/*
 * Reads the log to check which analytics events are sent, with `Restart` standing for a new run of
 * the game. The cases cover retention by days away, a stage clear that is remembered in the save,
 * and the opening event, which depends on the service's answer about its dependencies.
 */
#include "core/analytics/kelbot_analytics.hpp"
#include "core/save/kelbot_save.hpp"
#include "engine/services/services.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

using namespace std::chrono_literals;
using Analytics = GameTest;

TEST_F(Analytics, RetentionCountsFromThePreviousVisitAcrossRuns) {
    const std::pair<std::chrono::hours, std::string> visits[] = {
        {0h, ""}, {23h, ""}, {48h, "RETENTION_1"}, {72h, "RETENTION_3"}, {45 * 24h, "RETENTION_30"}, {-100h, ""}};
    WallClock::TimePoint now(20'000 * 24h);
    for (const auto& [away, event] : visits) {
        Restart();
        logEntries.clear();
        // The hours add up on one clock but are judged from the last visit: the fourth comes 143
        // hours after the first yet gives RETENTION_3 for its own 72. The last step turns the
        // clock back and sends nothing.
        Services::Get().clock = std::make_unique<ManualWallClock>(now += away);
        KelbotAnalytics::AnalyticsReturn();
        EXPECT_EQ(Logged("RETENTION"), event.empty() ? 0 : 1) << away.count();
        EXPECT_EQ(Logged("Analytics event: " + event), event.empty() ? 0 : 1) << away.count();
    }
}

TEST_F(Analytics, AStageClearIsSentOnceEver) {
    KelbotAnalytics::AnalyticsStageClear(1, 2);
    // Without this save the second run would not know of the clear.
    KelbotSave::Instance()->AllSave();
    Restart();
    KelbotAnalytics::AnalyticsStageClear(1, 2);
    KelbotAnalytics::AnalyticsStageClear(2, 1);
    EXPECT_EQ(Logged("STAGECLEAR_Stage_1_2"), 1);
    EXPECT_EQ(Logged("STAGECLEAR_Stage_2_1"), 1);
}

TEST_F(Analytics, OpeningIsSentOnlyWhenTheServiceIsAvailable) {
    KelbotAnalytics::AnalyticsLogin();
    Frames();
    EXPECT_EQ(Logged(AnalyticsService::AppOpenEvent), 1);

    struct Outdated : AnalyticsService {
        void CheckDependencies(std::function<void(DependencyStatus)> answer) override { answer(DependencyStatus::OutOfDate); }
    };
    Services::Get().analytics = std::make_unique<Outdated>();
    ExpectError("could be resolved: OutOfDate");
    KelbotAnalytics::AnalyticsLogin();
    EXPECT_EQ(Logged(AnalyticsService::AppOpenEvent), 1);
}

}  // namespace
}  // namespace kelbot
