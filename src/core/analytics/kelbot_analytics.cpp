/*
 * Turns moments of play into named events and passes them to the analytics service through Send.
 * The return and stage-clear events also depend on the save data: each reads the old record first,
 * then updates it, so the order of those steps decides what is sent.
 */
#include "core/analytics/kelbot_analytics.hpp"

#include "core/save/kelbot_save.hpp"
#include "engine/services/services.hpp"

namespace kelbot {
namespace {

struct RetentionStep {
    int days;
    const char* event;
};

// The longest absence must come first, because SendRetention stops at the first step that fits.
constexpr RetentionStep retentionSteps[] = {{30, "RETENTION_30"}, {21, "RETENTION_21"}, {14, "RETENTION_14"},
                                            {7, "RETENTION_7"},   {3, "RETENTION_3"},   {1, "RETENTION_1"}};

void Send(std::string_view event) { Services::Get().analytics->LogEvent(event); }

// Sends at most one event: 10 days away fails 30, 21 and 14 and sends RETENTION_7, while half a
// day sends nothing.
void SendRetention(double daysAway) {
    for (const RetentionStep& step : retentionSteps) {
        if (daysAway >= step.days) return Send(step.event);
    }
}

}  // namespace

void KelbotAnalytics::AnalyticsLogin() {
    Services::Get().analytics->CheckDependencies([](DependencyStatus status) {
        if (status == DependencyStatus::Available) return Send(AnalyticsService::AppOpenEvent);
        Log::Error(Format("Not all of the analytics service's dependencies could be resolved: {0}", status));
    });
}

void KelbotAnalytics::AnalyticsReturn() {
    KelbotSave& save = *KelbotSave::Instance();
    // This must come before UpdateLastLogin, which replaces the date being measured from. Without
    // an earlier login there is no value and no event.
    if (const auto daysAway = save.AnalyticsData().DaysSinceLastLogin()) SendRetention(*daysAway);
    save.AnalyticsData().UpdateLastLogin();
    save.AllSave();
}

void KelbotAnalytics::AnalyticsStageClear(int world, int stage) {
    AnalyticsData& data = KelbotSave::Instance()->AnalyticsData();
    if (data.IsStageClear(world, stage)) return;
    // World 1, stage 2 gives "STAGECLEAR_Stage_1_2".
    Send("STAGECLEAR" + Format("_Stage_{0}_{1}", world, stage));
    data.UpdateStageClear(world, stage);
}

void KelbotAnalytics::AnalyticsGameOver() { Send("GAMEOVER"); }

void KelbotAnalytics::AnalyticsReviveButton() { Send("REVIVE_PUSH"); }

void KelbotAnalytics::AnalyticsRevive() { Send("REVIVE"); }

void KelbotAnalytics::AnalyticsSelectItem(AdsManager::REWARD_TYPE item) {
    switch (item) {
        case AdsManager::REWARD_TYPE::NONE: return Send("SELECT_ITEM_NONE");
        case AdsManager::REWARD_TYPE::LIFEPLUS: return Send("SELECT_ITEM_LIFE");
        case AdsManager::REWARD_TYPE::TIMEPLUS: return Send("SELECT_ITEM_TIME");
        case AdsManager::REWARD_TYPE::BOMB: return Send("SELECT_ITEM_BOM");
        case AdsManager::REWARD_TYPE::MAX: return;
    }
}

}  // namespace kelbot
