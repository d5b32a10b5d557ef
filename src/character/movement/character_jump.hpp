#pragma once

#include "character/actor/character_ability.hpp"

namespace kelbot {

/// The plainest jump: on request only, from wherever the character is.
class CharacterJump : public CharacterAbility {
public:
    static void Describe(Type<CharacterJump>& type);
    /// The upward speed from which a body under `gravity` rises by `height`.
    static float TakeOffSpeed(float height, float gravity) { return std::sqrt(2 * height * std::abs(gravity)); }

    virtual void JumpStart();

    float JumpHeight = 3.025f;
};

}  // namespace kelbot
