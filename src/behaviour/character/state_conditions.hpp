/*
 * Declares conditions that a graph can ask about a character, each bound through ConditionOn to
 * the component it questions. The public data members are the settings that Describe() registers,
 * and the checks read them without changing them. Facing is covered twice: CheckIsFacing reads the
 * character's own flag, and CheckCharacterModelTurningState reads the model's turn.
 */
#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "character/actor/character_physics_2d.hpp"
#include "character/animation/character_model_facing.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/movement/character_physics_2d_horizontal_movement.hpp"

namespace kelbot::tasks {

// Succeeds when the character's death matches isDead, so the same node can also ask for the
// living.
class CheckIsDead : public ConditionOn<CharacterPhysics2D> {
public:
    static void Describe(Type<CheckIsDead>& type);

    bool isDead = true;
    /// The answer for a character with no health.
    bool fallbackIsSuccess = true;

private:
    bool OnCheck() override;
    std::string InfoText() override;
};

// Compares the movement state for equality. Null is a real choice here and succeeds while the
// current state is Null, unlike the Null of the horizontal condition, which makes that check
// false.
class CheckCharacterMovementState : public ConditionOn<CharacterPhysics2D> {
public:
    static void Describe(Type<CheckCharacterMovementState>& type);

    /// The states that are offered to an author, and their labels.
    static constexpr int SelectionCount = 6;
    // Kept in the same order as SelectionNames, since a label is found by its position here.
    // SelectionCount sizes both arrays, so a new state needs an entry in each and a higher count.
    static constexpr std::array<MovementStates, SelectionCount> SelectionWhitelist{
        MovementStates::Null,    MovementStates::Idle,    MovementStates::Walking,
        MovementStates::Falling, MovementStates::Jumping, MovementStates::HitTheGround};
    static constexpr std::array<const char*, SelectionCount> SelectionNames{
        "無効 (Null)",      "待機中 (Idle)",        "歩行中 (Walking)",
        "落下中 (Falling)", "ジャンプ中 (Jumping)", "着地 (HitTheGround)"};

    MovementStates movementState = MovementStates::Null;

private:
    bool OnCheck() override;
    std::string InfoText() override;
};

/// Asks which way the walker is trying to go, whatever else moves it.
class CheckCharacterHorizontalMovementState : public ConditionOn<CharacterPhysics2DHorizontalMovement> {
public:
    // Null stands for a condition not yet chosen.
    enum class Condition {
        Null,
        IsStop,
        IsMovingRight,
        IsMovingLeft,
        WasMovedRight,
        WasMovedLeft,
        WantToMoveRight,
        WantToMoveLeft,
        WantToStop
    };

    static void Describe(Type<CheckCharacterHorizontalMovementState>& type);

    Condition condition = Condition::Null;

private:
    bool OnCheck() override;
    std::string InfoText() override;
};

// Tests one of three situations at a time in the controller's State.
class CheckVantorControllerState : public ConditionOn<VantorController> {
public:
    enum class ControllerState { Grounded, Falling, Jumping };

    static void Describe(Type<CheckVantorControllerState>& type);

    ControllerState m_ControllerState = ControllerState::Grounded;

private:
    bool OnCheck() override;
    std::string InfoText() override;
};

/// Asks for an obstacle on any, or on all, of the chosen sides.
class CheckColliding : public ConditionOn<VantorControllerPhysics2D> {
public:
    static void Describe(Type<CheckColliding>& type);

    // True needs at least one chosen side to touch; false needs all of them to.
    bool any = true;
    bool isRight = true;
    bool isLeft = true;
    bool isAbove = true;
    bool isBelow = true;

private:
    bool OnCheck() override;
    std::string InfoText() override;
};

/// Reads the character's own flag, which need not be the way its model looks.
class CheckIsFacing : public ConditionOn<CharacterPhysics2D> {
public:
    static void Describe(Type<CheckIsFacing>& type);

    bool isFacingRight = false;

private:
    bool OnCheck() override;
    std::string InfoText() override;
};

// Tests the side first and the progress of the turn second. The default settings succeed whenever
// the model is turning to the left or has finished turning there.
class CheckCharacterModelTurningState : public ConditionOn<CharacterModelFacing> {
public:
    enum class Condition { IsTurning, IsFace, IsTurningOrFacing };

    static void Describe(Type<CheckCharacterModelTurningState>& type);

    Condition condition = Condition::IsTurningOrFacing;
    /// Towards either side.
    bool any = false;
    Parameter<Face> face{Face::Left};

private:
    bool OnCheck() override;
    std::string InfoText() override;
};

}  // namespace kelbot::tasks
