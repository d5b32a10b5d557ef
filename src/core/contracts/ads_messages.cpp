/*
 * Wraps an event type in its message and sends it; Trigger is private, so senders go through the
 * named helpers of each struct.
 */
#include "core/contracts/ads_messages.hpp"

namespace kelbot {

ENGINE_ENUM(AdsButtonEventType, None, SpawnAdsButton, SpawnAdsBomb, GameOverOpen, GameOverClose);
ENGINE_ENUM(AdsBombEventType, None, SpawnAdsButton, SpawnAdsBomb, RestartAdsButton);

void AdsButtonEventMessage::Trigger(AdsButtonEventType eventType) { EventMessageManager::Send(AdsButtonEventMessage{eventType}); }

void AdsBombEventMessage::Trigger(AdsBombEventType eventType) { EventMessageManager::Send(AdsBombEventMessage{eventType}); }

}  // namespace kelbot
