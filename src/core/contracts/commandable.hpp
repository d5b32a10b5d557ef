#pragma once

#include "core/contracts/face.hpp"
#include "engine/graph/status.hpp"
#include "util/prelude.hpp"

// The interfaces through which a graph drives a character without knowing its class. Each numbered family lists its
// ids and, at the same positions, their display names. Ids may be sparse; the lists outlive the call.

namespace kelbot {

class ICommandableVariableDatabase;

class ICommandable {
public:
    virtual ~ICommandable() = default;
};

/// Numbered actions that run until they finish. Interrupting the task that asked does not cancel one.
class ICommandableAction : public virtual ICommandable {
public:
    virtual bool CanCommandAction(int actionId) = 0;
    virtual void ExecuteCommandAction(int actionId) = 0;
    /// Running until the work is done, then Success. Error marks an unknown or unusable command.
    virtual TaskStatus GetExecutingCommandStatusAction(int actionId) = 0;
    virtual std::span<const int> GetCommandableActionIDs() = 0;
    virtual std::span<const std::string> GetCommandableActionNames() = 0;
    virtual std::span<const std::string> GetCommandableActionTooltips() = 0;
};

/// Numbered questions. Asking changes nothing.
class ICommandableCondition : public virtual ICommandable {
public:
    virtual bool ExecuteCommandCondition(int conditionId) = 0;
    virtual std::span<const int> GetCommandableConditionIDs() = 0;
    virtual std::span<const std::string> GetCommandableConditionNames() = 0;
};

/// Numbered states in numbered groups, one state machine a group.
class ICommandableState : public virtual ICommandable {
public:
    /// An unknown group is ignored.
    virtual void ExecuteCommandableChangeState(int stateGoupId, int stateId) = 0;
    virtual std::span<const int> GetCommandableStateGroupIDs() = 0;
    virtual std::span<const std::string> GetCommandableStateGroupNames() = 0;
    virtual std::span<const int> GetCommandableStateIDs(int stateGroupId) = 0;
    virtual std::span<const std::string> GetCommandableStateNames(int stateGroupId) = 0;
    /// False for an unknown group.
    virtual bool IsCommandableCurrentState(int stateGroup, int stateId) = 0;
    virtual int GetCommandableCurrentStateID(int stateGoupId) = 0;
};

/// Sensors that can be switched. A sensor's id is its index among the names.
class ICommandableSensorActive : public virtual ICommandable {
public:
    virtual bool CanCommandSensorActive(int sensorId) = 0;
    virtual bool IsActiveCommandableSensor(int sensorId) = 0;
    virtual void ExecuteCommandSensorActive(int sensorId, bool active) = 0;
    virtual std::span<const std::string> GetCommandableSensorNames() = 0;
};

class ICommandableTurning : public virtual ICommandable {
public:
    virtual bool CanCommandTurn() = 0;
    virtual TurningState GetCommandTurningState() = 0;
    /// With `immediate` the model shows the end pose at once.
    virtual void ExecuteCommandTurn(Face faceTo, bool immediate) = 0;
};

class ICommandanleHorizontalMovement : public virtual ICommandable {
public:
    virtual bool CanCommandHorizontalMovement() = 0;
    /// Positive is to the right.
    virtual void ExecuteCommandHorizontalMovement(float input) = 0;
};

/// Selects one of the implementer's speed presets.
template <class TSpeedType>
class ICommandableHorizontalMovementChangeSpeedType : public virtual ICommandable {
public:
    virtual void ExecuteCommandChangeMoveHorizontalSpeedType(TSpeedType speedType) = 0;
};

/// Typed variables by number. An implementer forwards the two untyped operations to its variable database.
class ICommandableVariable : public virtual ICommandable {
public:
    template <class T>
    void SetCommandableVariable(int variableId, const T& value) {
        WriteCommandableVariable(variableId, TypeOf<T>(), &value);
    }
    template <class T>
    T GetCommandableVariable(int variableId) {
        T value{};
        ReadCommandableVariable(variableId, TypeOf<T>(), &value);
        return value;
    }
    virtual const ICommandableVariableDatabase& GetCommandableVariableDatabase() = 0;

protected:
    /// `value` points to a `type`.
    virtual void WriteCommandableVariable(int variableId, const TypeInfo& type, const void* value) = 0;
    virtual void ReadCommandableVariable(int variableId, const TypeInfo& type, void* value) = 0;
};

class ICommandableVariableInteger : public virtual ICommandableVariable {
public:
    virtual void SetCommandableVariableInteger(int variableId, int value) = 0;
    virtual int GetCommandableVariableInteger(int variableId) = 0;
};

class ICommandableJump {
public:
    virtual ~ICommandableJump() = default;

    virtual bool CanCommandJump() = 0;
    virtual void ExecuteCommandJump() = 0;
};

/// The events of a dust-catching jellyfish's sequence.
class ICommandableSoradekurageAction {
public:
    virtual ~ICommandableSoradekurageAction() = default;

    virtual void OnStartFly() = 0;
    virtual void OnStartGround() = 0;
    virtual void OnEscapeToSky() = 0;
    virtual void OnStayInSky() = 0;
    virtual void OnReturnToFlat() = 0;
};

/// A jump that is announced first. Each trigger makes its animation current inside the call.
class ICharacterEnemyPhasedJump {
public:
    virtual ~ICharacterEnemyPhasedJump() = default;

    virtual void TriggerJumpPrepare() = 0;
    virtual void TriggerJumpIn() = 0;
    virtual bool IsPlayingJumpPrepare() = 0;
    virtual bool IsPlayingJumpIn() = 0;
};

}  // namespace kelbot
