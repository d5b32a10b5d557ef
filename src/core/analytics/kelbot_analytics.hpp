#pragma once

#include "core/adverts/ads_manager.hpp"

namespace kelbot {

/// The play events that go to the analytics service.
class KelbotAnalytics {
public:
    /// The application was opened.
    static void AnalyticsLogin();
    /// Tells how long the player was away since the last title screen, then notes this visit and saves.
    static void AnalyticsReturn();
    /// Only a stage's first clear is sent, at whatever difficulty. The caller's next save keeps the mark.
    static void AnalyticsStageClear(int world, int stage);
    static void AnalyticsGameOver();
    static void AnalyticsReviveButton();
    static void AnalyticsRevive();
    static void AnalyticsSelectItem(AdsManager::REWARD_TYPE item);
};

}  // namespace kelbot
