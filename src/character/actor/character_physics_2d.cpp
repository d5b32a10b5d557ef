/*
 * Drives a character's abilities: each frame and each fixed step takes them through an early, a
 * main and a late pass. Initialization fetches the controller that supplies the rigid body and
 * puts the movement state at Idle.
 */
#include "character/actor/character_physics_2d.hpp"

#include "character/actor/character_ability.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterPhysics2D, Character) { type.FIELD(controllerPhysics2d); }

void CharacterPhysics2D::Initialization() {
    Character::Initialization();
    // cachedRigidbody2D dereferences this, so it has to be found before the body is asked for.
    controllerPhysics2d = GetComponent<VantorControllerPhysics2D>();
    MovementState.ChangeState(MovementStates::Idle);
}

Ref<Rigidbody2D> CharacterPhysics2D::cachedRigidbody2D() const { return controllerPhysics2d->cachedRigidbody2D(); }

void CharacterPhysics2D::EveryFrame() {
    EarlyProcessAbilities();
    ProcessAbilities();
    LateProcessAbilities();
}

void CharacterPhysics2D::EveryFixedFrame() {
    EarlyFixedProcessAbilities();
    FixedProcessAbilities();
    LateFixedProcessAbilities();
}

// The member pointer names a virtual method, so an ability's own override is what runs.
void CharacterPhysics2D::EarlyFixedProcessAbilities() { RunPass(&CharacterAbility::EarlyFixedProcessAbility); }
void CharacterPhysics2D::FixedProcessAbilities() { RunPass(&CharacterAbility::FixedProcessAbility); }
void CharacterPhysics2D::LateFixedProcessAbilities() { RunPass(&CharacterAbility::LateFixedProcessAbility); }

}  // namespace kelbot
