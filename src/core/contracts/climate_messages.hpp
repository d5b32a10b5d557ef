#pragma once

#include "core/events/event_message_manager.hpp"

namespace kelbot {

/// Something whose look follows the stage's climate.
class IChangeableClimate {
public:
    virtual ~IChangeableClimate() = default;
    virtual void OnChangeClimate(int climateID) = 0;
};

struct ClimateIDChangedEventMessage {
    static void Trigger(int climateID);

    int climateID = 0;
};

/// Asks the stage for its climate. The answer is a call of the requester's `OnChangeClimate`.
struct ClimateIDRequestEventMessage {
    static void Trigger(Ref<IChangeableClimate> changableClimate);

    Ref<IChangeableClimate> changableClimate;
};

}  // namespace kelbot
