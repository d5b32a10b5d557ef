#include "character/movement/character_physics_2d_fly.hpp"

#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterPhysics2DFly, Component) {
    type.FIELD(_cachedRigidbody2D).FIELD(speed).FIELD(acceration).FIELD(input).OPERATION(SetInput);
}

void CharacterPhysics2DFly::SetInput(Vector2 value) {
    SetInputHorizontal(value.x);
    SetInputVertical(value.y);
}

void CharacterPhysics2DFly::OnFixedStep() {
    if (!_cachedRigidbody2D) throw EmptyReferenceError("_cachedRigidbody2D");
    const Vector2 velocity = _cachedRigidbody2D->Velocity();
    const Vector2 target = speed * input;
    const Vector2 step = acceration * Time::FixedDelta();
    _cachedRigidbody2D->SetVelocity(
        {Math::MoveTowards(velocity.x, target.x, step.x), Math::MoveTowards(velocity.y, target.y, step.y)});
}

}  // namespace kelbot
