#include "core/contracts/boss_system_event.hpp"

#include "core/events/event_message_manager.hpp"

namespace kelbot {

void BossSystemEvent::TriggerIntro(Ref<Transform> cameraCenterTransform, std::string bossName) {
    Log::Message("Trigger Intro");
    EventMessageManager::Send(BossSystemEvent{EventType::Intro, cameraCenterTransform, std::move(bossName)});
}

}  // namespace kelbot
