/*
 * Wraps a stage flow name in an event and triggers it.
 */
#include "core/contracts/kelbot_game_event.hpp"

namespace kelbot {

void KelbotGameEvent::Trigger(std::string newName) { QFEventManager::TriggerEvent(KelbotGameEvent{std::move(newName)}); }

}  // namespace kelbot
