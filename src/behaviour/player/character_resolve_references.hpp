/*
 * Declares the task that fills a graph's variables with references to the agent and its
 * components. Each output is a separate variable, and all of them are written in a single OnStart.
 */
#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "character/actor/character_physics_2d.hpp"
#include "character/animation/character_model_facing.hpp"
#include "character/breakable/character_breakable_parts_controller.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/health/health.hpp"
#include "character/movement/character_phisics_2d_jump.hpp"
#include "character/movement/character_physics_2d_horizontal_movement.hpp"
#include "player/hero/character_dodaz.hpp"

namespace kelbot::tasks {

/// Stores the agent's components in the variables that are bound. One that it lacks is stored as empty.
class CharacterResolveReferences : public ActionOn<CharacterPhysics2D> {
public:
    static void Describe(Type<CharacterResolveReferences>& type);

    // Receives the agent itself, so that other tasks can reach it through a variable.
    BlackboardOnly<Ref<CharacterPhysics2D>> character;
    BlackboardOnly<Ref<VantorControllerPhysics2D>> controller;
    BlackboardOnly<Ref<CharacterPhysics2DHorizontalMovement>> horizontalMovement;
    // Can be empty after the task has run, as can the other component variables, so readers should
    // test them before use.
    BlackboardOnly<Ref<CharacterPhisics2DJump>> jump;
    BlackboardOnly<Ref<CharacterModelFacing>> modelFacing;
    BlackboardOnly<Ref<Health>> health;
    BlackboardOnly<Ref<CharacterBreakablePartsController>> breakablePartsController;
    BlackboardOnly<Ref<CharacterDodaz>> dodaz;

private:
    // Writes every variable on each run, so running it again replaces earlier references,
    // including with empty ones.
    void OnStart() override;
};

}  // namespace kelbot::tasks
