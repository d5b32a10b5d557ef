/*
 * Adapts the inherited bounds check to the hero: a kill is carried out without the death force,
 * and whichever behaviour applies, crossing the bottom edge stops his fall.
 */
#include "player/hero/dodaz_level_bounds.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/health/health.hpp"
#include "character/level/level_manager.hpp"

namespace kelbot {

namespace {

/// How far he falls past the bottom edge before it acts.
constexpr float BottomMargin = 3;

void KillWithoutPush(Character& player) {
    Health& health = player.RequireComponent<Health>();
    // The force is zero just for the kill and is put back afterwards, so deaths from other causes
    // keep theirs.
    const Vector2 deathForce = std::exchange(health.DeathForce, Vector2::Zero);
    LevelManager::Instance()->KillPlayer(player);
    health.DeathForce = deathForce;
}

}  // namespace

ENGINE_SUBTYPE(DodazLevelBounds);

void DodazLevelBounds::OnFrame() { CheckBounds(BottomMargin); }

void DodazLevelBounds::ApplyBoundsBehavior(BoundsBehavior behavior, Vector2 constrainedPosition, bool axisX) {
    if (!_character || !LevelManager::HasInstance()) return;
    // Compared before the behaviour runs, so the answer does not depend on where that leaves him.
    const bool atBottom = !axisX && GetTransform().Position().y < constrainedPosition.y;

    if (behavior != BoundsBehavior::Kill) {
        CharacterLevelBounds::ApplyBoundsBehavior(behavior, constrainedPosition, axisX);
    } else if (_character->IsPlayer()) {
        KillWithoutPush(*_character);
    }

    if (!atBottom) return;
    // Gravity goes as well, or it would build the velocity up again.
    _controller->SetGravityScale(0);
    _controller->SetVelocity(Vector2::Zero);
}

}  // namespace kelbot
