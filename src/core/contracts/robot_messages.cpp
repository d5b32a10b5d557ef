/*
 * Registers the names of the stock kinds and sends two robot messages, whose subscribers have all
 * been called by the time Trigger returns.
 */
#include "core/contracts/robot_messages.hpp"

namespace kelbot {

ENGINE_ENUM(DavozSkillProgressEventMessage::EventType, RedStockChanged, GreenStockChanged, BlueStockChanged);

void KelbotSettingsChangedEventMessage::Trigger(const KelbotSettings* settings) { EventMessageManager::Send(KelbotSettingsChangedEventMessage{settings}); }

void DavozSkillProgressEventMessage::Trigger(EventType eventType, float progress) { EventMessageManager::Send(DavozSkillProgressEventMessage{eventType, progress}); }

}  // namespace kelbot
