#pragma once

#include "stage/signals/signal_terminals.hpp"

namespace kelbot {

class Physics2DTriggerSensor;

enum class SensorSwitchCondition { None, AnyPlayer, Dodaz, Davoz, Enemy, Dust, Platform };

/// Active while its sensor touches a certain kind of thing.
class SensorSwitch : public Component {
public:
    static void Describe(Type<SensorSwitch>& type);

    Ref<SignalEventSender> output;
    Ref<Physics2DTriggerSensor> sensor;
    SensorSwitchCondition condition = SensorSwitchCondition::None;

private:
    void OnFixedStep() override;
    bool ConditionHolds() const;

    std::vector<Ref<Collider2D>> collidings;
};

}  // namespace kelbot
