#pragma once

#include "stage/conditions/conditions.hpp"
#include "util/containers/serialized_nullable.hpp"

namespace kelbot {

/// A list of conditions that checks itself at the chosen moments and acts on the result.
class WatchedConditionsList : public ConditionsList {
public:
    static void Describe(Type<WatchedConditionsList>& type);

    virtual void CheckConditions() = 0;

    bool checkOnStart = false;
    bool checkEveryUpdate = false;
    bool checkEveryFixedUpdate = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;
};

/// Keeps a component enabled exactly while the conditions hold.
class ConditionalComponentEnabler : public WatchedConditionsList {
public:
    static void Describe(Type<ConditionalComponentEnabler>& type);
    void CheckConditions() override;

    Ref<Component> behaviour;
};

/// Raises a trigger event when the result changes, the first check included, and an execute event at every check.
class ConditionalEventOwner : public WatchedConditionsList {
public:
    static void Describe(Type<ConditionalEventOwner>& type);
    void CheckConditions() override;

    SerializedNullableBool state = SerializedNullableBool::Null;
    /// Stored, but without effect.
    bool ignoreOnEnterAtFirst = true;
    Event<> onTriggerTrue;
    Event<> onTriggerFalse;
    Event<> onExecuteTrue;
    Event<> onExecuteFalse;
};

/// Raises events that content can bind. `state` starts true, so with `isTrigger` a first true result raises nothing.
class EventActionList_Legacy : public WatchedConditionsList {
public:
    static void Describe(Type<EventActionList_Legacy>& type);
    void CheckConditions() override;

    Event<> eventActionsOnTrue;
    Event<> eventActionsOnFalse;
    Event<> onTrue;
    Event<> onFalse;
    bool isTrigger = true;
    bool state = true;
};

}  // namespace kelbot
