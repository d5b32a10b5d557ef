/*
 * Turns the stick and the shoot buttons into an aim that stays until the next aiming input.
 */
#include "player/guns/character_dodaz_aiming_ability.hpp"

#include "character/actor/character.hpp"
#include "character/input/input_manager.hpp"

namespace kelbot {

namespace {

/// How far the stick must lean along an axis to aim that way.
constexpr float AimTilt = 0.5f;

bool IsInUse(const QFInput::IMButton* button) { return QFInput::StateOf(button) != QFInput::ButtonStates::Off; }

// The vertical axis goes first: (0.9, 0.6) aims up, while (0.3, 0.2) is too slight and follows the
// facing.
Vector3 AimOf(Vector2 stick, bool facingRight) {
    if (std::abs(stick.y) > AimTilt) return stick.y > 0 ? Vector3::Up : Vector3::Down;
    const bool right = std::abs(stick.x) > AimTilt ? stick.x > 0 : facingRight;
    return right ? Vector3::Right : Vector3::Left;
}

}  // namespace

void CharacterDodazAimingAbility::ReadAim(const InputManager& input) {
    // The release of a button still counts as use. Later lines win, so down beats up when both are
    // held.
    if (IsInUse(input.ShootButton)) fixedFireDirection = AimOf(input.PrimaryMovement(), _character->IsFacingRight());
    if (IsInUse(input.ShootUpButton)) fixedFireDirection = Vector3::Up;
    if (IsInUse(input.ShootDownButton)) fixedFireDirection = Vector3::Down;
}

}  // namespace kelbot
