#pragma once

#include "core/events/event_message_manager.hpp"

namespace kelbot {

class Health;

/// Whose life a gauge shows.
enum class LifeGaugeTag { PlayerHuman, PlayerRobot, Boss, Mob };

/// A health was bound to a gauge, or has started afresh.
struct LifeGaugeInitializeEventMessage {
    static void Trigger(LifeGaugeTag tag, Ref<Health> health, int currentLife, int maxLife);

    LifeGaugeTag tag{};
    Ref<Health> health;
    int currentValue = 0;
    int maxValue = 0;
};

struct LifeGaugeCurrentLifeChangedEventMessage {
    static void Trigger(LifeGaugeTag tag, Ref<Health> health, int newCurrentLife);

    LifeGaugeTag tag{};
    Ref<Health> health;
    int newValue = 0;
};

struct LifeGaugeMaxLifeChangedEventMessage {
    static void Trigger(LifeGaugeTag tag, Ref<Health> health, int newMaxLife);

    LifeGaugeTag tag{};
    Ref<Health> health;
    int newValue = 0;
};

}  // namespace kelbot
