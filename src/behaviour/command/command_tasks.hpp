/*
 * Declares the graph tasks that give a character commands or ask about its state. Each derives
 * from ActionOn or ConditionOn with the one contract it needs, and that contract is the type of
 * `agent`. Conditions answer directly in OnCheck, while actions issue their command in OnStart and
 * call End when they are done. Plain int fields hold ids, and Parameter fields are read through
 * Value() when the task runs.
 */
#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "core/contracts/commandable.hpp"

namespace kelbot::tasks {

/// Starts a numbered action and runs until the character says it is over. A refused one fails.
class CharacterCommandAction : public ActionOn<ICommandableAction> {
public:
    static void Describe(Type<CharacterCommandAction>& type);

    // Matched against the character's list of action ids to find a name, so it is an id and not a
    // position in that list.
    int actionId = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    std::string InfoText() override;
};

class CharacterCommandCondition : public ConditionOn<ICommandableCondition> {
public:
    static void Describe(Type<CharacterCommandCondition>& type);

    int conditionId = 0;

private:
    // The character evaluates the condition itself; the task passes on the number and returns the
    // answer unchanged.
    bool OnCheck() override { return agent->ExecuteCommandCondition(conditionId); }
    std::string InfoText() override;
};

class CharacterCommandStateAction : public ActionOn<ICommandableState> {
public:
    static void Describe(Type<CharacterCommandStateAction>& type);

    int stateGroupId = 0;
    // Has a meaning only together with `stateGroupId`, since each group has its own list of state
    // ids.
    int stateId = 0;

private:
    void OnStart() override;
    std::string InfoText() override;
};

class CharacterCommandStateCondition : public ConditionOn<ICommandableState> {
public:
    static void Describe(Type<CharacterCommandStateCondition>& type);

    int stateGroupId = 0;
    int stateId = 0;

private:
    // True only while the given state is the current one of its group, so it can follow a
    // CharacterCommandStateAction, which does not check the result itself.
    bool OnCheck() override { return agent->IsCommandableCurrentState(stateGroupId, stateId); }
    std::string InfoText() override;
};

class CharacterCommandTurning : public ActionOn<ICommandableTurning> {
public:
    static void Describe(Type<CharacterCommandTurning>& type);

    Parameter<Face> faceTo = Face::Left;
    Parameter<bool> immediate = false;
    // When true, the task lasts until the character reports Left or Right. When false, it ends
    // right after the command.
    Parameter<bool> waitWhileTurning = true;

private:
    void OnStart() override;
    void OnUpdate() override;
    std::string InfoText() override;
};

/// Sets the character's horizontal input, which stays until it is set again.
class CharacterCommandHorizontalMovement : public ActionOn<ICommandanleHorizontalMovement> {
public:
    static void Describe(Type<CharacterCommandHorizontalMovement>& type);

    Parameter<Face> forward = Face::Right;
    // Measured along `forward`, not along the world's axis: the sign is flipped unless `forward`
    // is Face::Right.
    Parameter<float> moveX;

private:
    void OnStart() override;
    std::string InfoText() override;
};

class CharacterCommandSensorActive : public ActionOn<ICommandableSensorActive> {
public:
    static void Describe(Type<CharacterCommandSensorActive>& type);

    // An index into the character's sensor names, unlike the action and state ids, which are
    // looked up in an id list.
    int sensorId = 0;
    Parameter<bool> active = false;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Selects a speed preset. Content names it through a subclass for each enumeration of presets.
template <class TSpeedType>
class CharacterCommandChangeHorizontalMovementSpeedType
    : public ActionOn<ICommandableHorizontalMovementChangeSpeedType<TSpeedType>> {
public:
    static void Describe(Type<CharacterCommandChangeHorizontalMovementSpeedType>& type) {
        // A template describes itself here in the header, and names its base through Extends. The
        // `template` keyword is required because `type` depends on TSpeedType.
        type.template Extends<ActionTask>().Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Command});
        type.FIELD(speedType);
    }

    Parameter<TSpeedType> speedType;

private:
    void OnStart() override {
        // The base class depends on TSpeedType, so `agent` and `End` are found only through
        // `this->`. The task succeeds as soon as the preset is sent.
        this->agent->ExecuteCommandChangeMoveHorizontalSpeedType(speedType.Value());
        this->End();
    }
    std::string InfoText() override { return Format("Command:水平移動速度タイプ変更:{0}", speedType.Text()); }
};

}  // namespace kelbot::tasks
