#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "character/actor/character_physics_2d.hpp"
#include "character/animation/character_model_facing.hpp"
#include "character/movement/character_jump.hpp"
#include "character/movement/character_phisics_2d_jump.hpp"
#include "character/movement/character_physics_2d_horizontal_movement.hpp"

namespace kelbot::tasks {

class Jump : public ActionOn<CharacterJump> {
public:
    static void Describe(Type<Jump>& type);

private:
    void OnStart() override;
    std::string InfoText() override;
};

class JumpPhysics2D : public ActionOn<CharacterPhisics2DJump> {
public:
    static void Describe(Type<JumpPhysics2D>& type);

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Sets the walking input, which stays until it is set again.
class MoveDirectionPhysics2D : public ActionOn<CharacterPhysics2DHorizontalMovement> {
public:
    static void Describe(Type<MoveDirectionPhysics2D>& type);

    /// Takes the direction from `modelFacing` instead of `forward`.
    bool useCharacterFacing = false;
    Parameter<Ref<CharacterModelFacing>> modelFacing;
    Parameter<Face> forward{Face::Right};
    Parameter<float> changeMoveSpeed = Parameter<float>::None();
    /// 1 is full speed, 0 stops, and less walks backwards.
    Parameter<float> moveScale;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Sets the character's own facing flag; its model does not turn.
class CharacterFaceTo : public ActionOn<CharacterPhysics2D> {
public:
    enum class ActionType { Flip, FaceRight, FaceLeft, LookAtPosition };

    static void Describe(Type<CharacterFaceTo>& type);

    Parameter<Vector2> lookAtPosition;
    ActionType type = ActionType::Flip;

private:
    void OnStart() override;
    std::string InfoText() override;
    std::string ActionText() const;
};

/// Begins or ends a turn of the model, round an animation that the graph plays itself.
class CharacterTurnEvent : public ActionOn<CharacterModelFacing> {
public:
    enum class Phase { Begin, End };

    static void Describe(Type<CharacterTurnEvent>& type);

    Phase phase = Phase::Begin;
    Parameter<Face> faceTo{Face::Right};

private:
    void OnStart() override;
    std::string InfoText() override;
};

class CharacterTurnImmediate : public ActionOn<CharacterModelFacing> {
public:
    static void Describe(Type<CharacterTurnImmediate>& type);

    Parameter<Face> faceTo{Face::Left};

private:
    void OnStart() override;
    std::string InfoText() override;
};

}  // namespace kelbot::tasks
