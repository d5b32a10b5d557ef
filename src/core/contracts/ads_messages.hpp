#pragma once

#include "core/events/event_message_manager.hpp"

namespace kelbot {

enum class AdsButtonEventType { None, SpawnAdsButton, SpawnAdsBomb, GameOverOpen, GameOverClose };

/// Between the advert button in a stage, the head-up display and the hero.
struct AdsButtonEventMessage {
    static void TriggerSpawnAdsButton() { Trigger(AdsButtonEventType::SpawnAdsButton); }
    static void TriggerSpawnAdsBomb() { Trigger(AdsButtonEventType::SpawnAdsBomb); }
    static void TriggerGameOverOpen() { Trigger(AdsButtonEventType::GameOverOpen); }
    static void TriggerGameOverClose() { Trigger(AdsButtonEventType::GameOverClose); }

    AdsButtonEventType eventType{};

private:
    static void Trigger(AdsButtonEventType eventType);
};

enum class AdsBombEventType { None, SpawnAdsButton, SpawnAdsBomb, RestartAdsButton };

/// Between the bomb button, the head-up display and the hero.
struct AdsBombEventMessage {
    static void TriggerSpawnAdsButton() { Trigger(AdsBombEventType::SpawnAdsButton); }
    static void TriggerSpawnAdsBomb() { Trigger(AdsBombEventType::SpawnAdsBomb); }
    static void TriggerRestartAdsButton() { Trigger(AdsBombEventType::RestartAdsButton); }

    AdsBombEventType eventType{};

private:
    static void Trigger(AdsBombEventType eventType);
};

}  // namespace kelbot
