/*
 * Sends the three life gauge messages, each naming its gauge by tag and Health. The first carries
 * both current and maximum life to set a gauge up; the other two carry only the value that
 * changed.
 */
#include "core/contracts/life_gauge_messages.hpp"

namespace kelbot {

ENGINE_ENUM(LifeGaugeTag, PlayerHuman, PlayerRobot, Boss, Mob);

void LifeGaugeInitializeEventMessage::Trigger(LifeGaugeTag tag, Ref<Health> health, int currentLife, int maxLife) { EventMessageManager::Send(LifeGaugeInitializeEventMessage{tag, health, currentLife, maxLife}); }

void LifeGaugeCurrentLifeChangedEventMessage::Trigger(LifeGaugeTag tag, Ref<Health> health, int newCurrentLife) { EventMessageManager::Send(LifeGaugeCurrentLifeChangedEventMessage{tag, health, newCurrentLife}); }

void LifeGaugeMaxLifeChangedEventMessage::Trigger(LifeGaugeTag tag, Ref<Health> health, int newMaxLife) { EventMessageManager::Send(LifeGaugeMaxLifeChangedEventMessage{tag, health, newMaxLife}); }

}  // namespace kelbot
