#pragma once

#include "core/events/event_message_manager.hpp"

namespace kelbot {

class KelbotSettings;

/// The robot's tuning was edited; the robots that use it apply it again.
struct KelbotSettingsChangedEventMessage {
    static void Trigger(const KelbotSettings* settings);

    /// Good for the delivery only.
    const KelbotSettings* settings = nullptr;
};

/// The stock of one of the robot's dust skills changed.
struct DavozSkillProgressEventMessage {
    enum class EventType { RedStockChanged, GreenStockChanged, BlueStockChanged };

    static void Trigger(EventType eventType, float progress);

    EventType eventType{};
    /// 0..1.
    float progress = 0;
};

}  // namespace kelbot
