#pragma once

#include "util/prelude.hpp"

namespace engine {
class PositionConstraint;
}

namespace kelbot {

/// Moves the point at which the hero holds the robot, by blending between the anchors of a constraint.
class CharacterDodazPickupPointController : public Component {
public:
    static void Describe(Type<CharacterDodazPickupPointController>& type);

    Ref<PositionConstraint> positionConstraint;
    /// How far the lift or the putting down has come, in 0..1.
    float progress = 0;
    bool isPull = true;
    /// One curve for each source: its weight over `progress`.
    std::vector<Curve> putWeights;
    std::vector<Curve> pullWeights;

private:
    void OnValidate() override;
    void OnFrame() override;
};

}  // namespace kelbot
