#pragma once

#include <optional>

#include "player/hero/character_dodaz_abilitiy.hpp"

namespace kelbot {

/// What the hero's two gun abilities share: an aim along one of the four axes.
class CharacterDodazAimingAbility : public CharacterDodazAbilitiy {
public:
    bool HasFixedFireDirection() const { return fixedFireDirection.has_value(); }
    /// Throws before the first aim.
    Vector3 GetFixedFireDirection() const { return fixedFireDirection.value(); }

    /// Empty until the first aiming input; from then on the last aim.
    std::optional<Vector3> fixedFireDirection;

protected:
    void ReadAim(const InputManager& input);
};

}  // namespace kelbot
