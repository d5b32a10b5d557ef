/*
 * Declares the tasks that read a character or the level, or draw a random point, and leave the
 * answer in a graph variable. Apart from GetTarget, each is bound through ActionOn to the type its
 * `agent` must have.
 */
#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "character/actor/character_physics_2d.hpp"
#include "character/animation/character_model_facing.hpp"

namespace kelbot::tasks {

// Hands the agent on as CharacterPhysics2D, so tasks that take a character parameter can be given
// the graph's own one.
class GetSelfCharacter : public ActionOn<Character> {
public:
    static void Describe(Type<GetSelfCharacter>& type);

    BlackboardOnly<Ref<CharacterPhysics2D>> saveReturnValue;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Stores where `character` is, or the agent when that is empty.
class GetWorldPosition : public ActionOn<CharacterPhysics2D> {
public:
    static void Describe(Type<GetWorldPosition>& type);

    // Must be linked: otherwise the task reports an error and stores nothing.
    BlackboardOnly<Vector2> saveReturnVaule;
    Parameter<Ref<CharacterPhysics2D>> character;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Finds the level's player whose id is the name of `playerID`.
class GetPlayerCharacter : public ActionOn<Character> {
public:
    // The enumerator names are compared with the players' PlayerID text, so renaming one changes
    // which player is found.
    enum class PlayerID { Player1, Player2, Player3, Player4 };

    static void Describe(Type<GetPlayerCharacter>& type);

    PlayerID playerID = PlayerID::Player1;
    BlackboardOnly<Ref<CharacterPhysics2D>> saveReturnValue;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Draws a point on the x axis.
class GetTarget : public ActionTask {
public:
    static void Describe(Type<GetTarget>& type);

    Parameter<Vector3> _targetPosition;
    // Bounds for x, read again at each start.
    float RandamMinX = -4;
    float RandamMaxX = 4;

private:
    void OnStart() override;
};

class GetCharacterFacingState : public ActionOn<CharacterModelFacing> {
public:
    static void Describe(Type<GetCharacterFacingState>& type);

    BlackboardOnly<Face> saveAs;

private:
    void OnStart() override;
    std::string InfoText() override;
};

}  // namespace kelbot::tasks
