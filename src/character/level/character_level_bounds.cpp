/*
 * Checks a character against the level's bounds each frame and constrains or kills it, depending
 * on the side crossed. `CheckBounds` picks the sides and `ApplyBoundsBehavior` carries out the
 * effect.
 */
#include "character/level/character_level_bounds.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/health/health.hpp"
#include "character/level/level_manager.hpp"

namespace kelbot {

ENGINE_ENUM(CharacterLevelBounds::BoundsBehavior, Nothing, Constrain, Kill);
ENGINE_TYPE(CharacterLevelBounds, Component) { type.FIELD(Top).FIELD(Bottom).FIELD(Left).FIELD(Right); }

void CharacterLevelBounds::OnStart() {
    _character = GetComponent<CharacterPhysics2D>();
    _controller = GetComponent<VantorControllerPhysics2D>();
    // Copied once, so bounds that the level manager changes later are not seen here.
    if (LevelManager::HasInstance()) _bounds = LevelManager::Instance()->LevelBounds;
}

void CharacterLevelBounds::CheckBounds(float bottomMargin) {
    if (!_character || _character->ConditionState.Is(CharacterConditions::Dead)) return;
    // A size of zero counts as having no bounds, so nothing is held back or killed.
    if (!LevelManager::HasInstance() || _bounds.Size() == Vector3::Zero) return;

    const Vector2 min = _bounds.Min();
    const Vector2 max = _bounds.Max();
    Vector2 position = GetTransform().Position();
    // In a corner the second side starts from where the first put the character.
    const auto cross = [&](BoundsBehavior behavior, Vector2 constrained, bool axisX) {
        // Checked again for each side, because the side before may have killed the character.
        if (behavior == BoundsBehavior::Nothing || _character->ConditionState.Is(CharacterConditions::Dead)) return;
        ApplyBoundsBehavior(behavior, constrained, axisX);
        // With a maximum of (10, 8), a character at (12, 9) first goes to (12, 8) and then to (10,
        // 8). Without this the second warp would use y 9 and undo the first.
        if (behavior == BoundsBehavior::Constrain) position = constrained;
    };
    if (position.y > max.y) cross(Top, {position.x, max.y}, false);
    if (position.y < min.y - bottomMargin) cross(Bottom, {position.x, min.y}, false);
    if (position.x > max.x) cross(Right, {max.x, position.y}, true);
    if (position.x < min.x) cross(Left, {min.x, position.y}, true);
}

void CharacterLevelBounds::ApplyBoundsBehavior(BoundsBehavior behavior, Vector2 constrainedPosition, bool axisX) {
    if (!_character || !LevelManager::HasInstance()) return;

    if (behavior == BoundsBehavior::Constrain) {
        _controller->WarpPosition(constrainedPosition);
        // Only the velocity across the crossed side is stopped, so the character can still slide
        // along it.
        if (axisX) {
            _controller->SetHorizontalVelocity(0);
        } else {
            _controller->SetVerticalVelocity(0);
        }
    } else if (behavior == BoundsBehavior::Kill) {
        if (_character->IsPlayer()) {
            LevelManager::Instance()->KillPlayer(*_character);
        } else if (Health* health = GetComponent<Health>()) {
            // A character that is not a player and has no `Health` is left as it is.
            health->Kill();
        }
    }
}

}  // namespace kelbot
