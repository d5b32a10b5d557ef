/*
 * Sends the marker count, its maximum and the charging progress together as one message.
 */
#include "core/contracts/dodaz_marker_charge_event_message.hpp"

namespace kelbot {

void DodazMarkerChargeEventMessage::Trigger(EventType eventType, int current, int max, float progress) { EventMessageManager::Send(DodazMarkerChargeEventMessage{eventType, current, max, progress}); }

}  // namespace kelbot
