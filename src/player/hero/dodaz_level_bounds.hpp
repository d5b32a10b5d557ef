#pragma once

#include "character/level/character_level_bounds.hpp"

namespace kelbot {

/// The hero's level bounds: he may fall out of sight before the bottom edge acts, and it then leaves him hanging there.
class DodazLevelBounds : public CharacterLevelBounds {
protected:
    void OnFrame() override;
    void ApplyBoundsBehavior(BoundsBehavior behavior, Vector2 constrainedPosition, bool axisX) override;
};

}  // namespace kelbot
