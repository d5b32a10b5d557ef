/*
 * Sends the two halves of the climate exchange: news of a changed climate, and a request carrying
 * who wants the answer.
 */
#include "core/contracts/climate_messages.hpp"

namespace kelbot {

void ClimateIDChangedEventMessage::Trigger(int climateID) { EventMessageManager::Send(ClimateIDChangedEventMessage{climateID}); }

void ClimateIDRequestEventMessage::Trigger(Ref<IChangeableClimate> changableClimate) { EventMessageManager::Send(ClimateIDRequestEventMessage{changableClimate}); }

}  // namespace kelbot
