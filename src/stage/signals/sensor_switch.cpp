/*
 * Turns what a trigger sensor touches into a signal on every fixed step. The step refills
 * `collidings` first, then tests the list against the one chosen condition and passes the result
 * to the sender.
 */
#include "stage/signals/sensor_switch.hpp"

#include "character/filters/filters.hpp"
#include "character/sensors/physics_2d_trigger_sensor.hpp"

namespace kelbot {

ENGINE_ENUM(SensorSwitchCondition, None, AnyPlayer, Dodaz, Davoz, Enemy, Dust, Platform);
ENGINE_TYPE(SensorSwitch, Component) { type.FIELD(output).FIELD(sensor).FIELD(condition); }

void SensorSwitch::OnFixedStep() {
    sensor->GetCollidings(collidings, false);
    // Called on every step, changed or not, so the sender is told of `Inactive` as well as
    // `Active`.
    output->TriggerSignal(SignalUtil::ToSignal(ConditionHolds()));
}

bool SensorSwitch::ConditionHolds() const {
    switch (condition) {
        case SensorSwitchCondition::AnyPlayer: return FilterCollider2Ds::AnyPlayer(collidings);
        case SensorSwitchCondition::Dodaz: return FilterCollider2Ds::AnyDodaz(collidings);
        case SensorSwitchCondition::Davoz: return FilterCollider2Ds::AnyDavoz(collidings);
        case SensorSwitchCondition::Enemy: return FilterCollider2Ds::AnyEnemy(collidings);
        case SensorSwitchCondition::Dust: return FilterCollider2Ds::AnyDust(collidings);
        case SensorSwitchCondition::Platform: return FilterCollider2Ds::AnyPlatform(collidings);
        // `None` ends here, so a switch left at its default asks for `Inactive` whatever it
        // touches.
        default: return false;
    }
}

}  // namespace kelbot
