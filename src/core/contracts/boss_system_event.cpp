/*
 * Announces a boss's intro by recording it in the shared instance and then sending it.
 */
#include "core/contracts/boss_system_event.hpp"

#include "core/events/event_message_manager.hpp"

namespace kelbot {

RunState<BossSystemEvent> BossSystemEvent::instance;

void BossSystemEvent::TriggerIntro(Ref<Transform> cameraCenterTransform, std::string bossName) {
    Log::Message("Trigger Intro");
    instance->eventType = EventType::Intro;
    instance->cameraCenterTransform = std::move(cameraCenterTransform);
    instance->bossName = std::move(bossName);
    // Listeners get a copy, so a later intro that overwrites the instance does not change this
    // message.
    EventMessageManager::Send(BossSystemEvent(*instance));
}

}  // namespace kelbot
