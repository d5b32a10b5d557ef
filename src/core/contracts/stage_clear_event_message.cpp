/*
 * Sends a stage's name to the subscribers before Trigger returns.
 */
#include "core/contracts/stage_clear_event_message.hpp"

namespace kelbot {

void StageClearEventMessage::Trigger(std::string stageName) { EventMessageManager::Send(StageClearEventMessage{std::move(stageName)}); }

}  // namespace kelbot
