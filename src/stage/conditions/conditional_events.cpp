/*
 * Checks a list of conditions at the start, per frame or per fixed step, and turns the answer into
 * an effect. The base class decides when, and its subclasses decide what: one switches a
 * component, two raise events and remember the last result in `state` to notice a change.
 */
#include "stage/conditions/conditional_events.hpp"

namespace kelbot {

ENGINE_TYPE(WatchedConditionsList, ConditionsList) {
    type.FIELD(checkOnStart).FIELD(checkEveryUpdate).FIELD(checkEveryFixedUpdate).OPERATION(CheckConditions);
}

void WatchedConditionsList::OnStart() {
    if (checkOnStart) CheckConditions();
}

void WatchedConditionsList::OnFrame() {
    if (checkEveryUpdate) CheckConditions();
}

void WatchedConditionsList::OnFixedStep() {
    if (checkEveryFixedUpdate) CheckConditions();
}

ENGINE_TYPE(ConditionalComponentEnabler, WatchedConditionsList) { type.FIELD(behaviour); }

void ConditionalComponentEnabler::CheckConditions() {
    if (behaviour) behaviour->SetEnabled(Check());
}

ENGINE_TYPE(ConditionalEventOwner, WatchedConditionsList) { type.FIELD(ignoreOnEnterAtFirst); }

void ConditionalEventOwner::CheckConditions() {
    const bool holds = Check();
    const auto outcome = holds ? SerializedNullableBool::True : SerializedNullableBool::False;
    // Null equals neither outcome, so the first check triggers too. Results of true, true, false
    // raise trigger true, nothing, trigger false, and an execute event all three times.
    if (state != outcome) (holds ? onTriggerTrue : onTriggerFalse)();
    state = outcome;
    (holds ? onExecuteTrue : onExecuteFalse)();
}

ENGINE_TYPE(EventActionList_Legacy, WatchedConditionsList) {
    type.FIELD(eventActionsOnTrue).FIELD(eventActionsOnFalse).FIELD(isTrigger).FIELD(state);
}

void EventActionList_Legacy::CheckConditions() {
    const bool holds = Check();
    // The new result is stored even when the method returns early, and before any event is raised,
    // so handlers read the current state.
    if (std::exchange(state, holds) == holds && isTrigger) return;
    (holds ? onTrue : onFalse)();
    (holds ? eventActionsOnTrue : eventActionsOnFalse)();
}

}  // namespace kelbot
