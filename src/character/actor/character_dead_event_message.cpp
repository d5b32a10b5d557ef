/*
 * Wraps a character in a death message and hands it to the event manager's Send in one call.
 */
#include "character/actor/character_dead_event_message.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "core/events/event_message_manager.hpp"

namespace kelbot {

void CharacterDeadEventMessage::Trigger(CharacterPhysics2D* character) {
    EventMessageManager::Send(CharacterDeadEventMessage{character});
}

}  // namespace kelbot
