#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class Health;

/// Lets content bind calls to a health's hits.
class RelayHitEvent : public Component {
public:
    static void Describe(Type<RelayHitEvent>& type);

    Ref<Health> health;
    Event<> onHit;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Relay() { onHit(); }
};

/// Lets content bind calls to a health's death, one after another with a wait before each.
class FireEventOnDeath : public Component {
public:
    struct Schedule {
        static void Describe(Type<Schedule>& type);

        /// Seconds since the previous entry.
        float delay = 0;
        Event<> scheduledEvent;
    };

    static void Describe(Type<FireEventOnDeath>& type);

    Ref<Health> health;
    std::vector<Schedule> onDeathEvents;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDeath();
    Routine FireEvents();
};

}  // namespace kelbot
