#pragma once

#include "core/events/event_message_manager.hpp"

namespace kelbot {

/// How many attract markers the hero has, and how far the next one has charged.
struct DodazMarkerChargeEventMessage {
    enum class EventType { MarkerCharge };

    static void Trigger(EventType eventType, int current, int max, float progress);

    EventType eventType{};
    int current = 0;
    int max = 0;
    float progress = 0;
};

}  // namespace kelbot
