/*
 * Blends the hold point by writing a weight to the constraint's sources every frame, read from one
 * curve per source at `progress`. The picker advances `progress` during a lift, and `isPull`
 * chooses the set of curves.
 */
#include "player/hero/character_dodaz_pickup_point_controller.hpp"

#include "engine/animation/constraints.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterDodazPickupPointController, Component) {
    type.FIELD(positionConstraint).FIELD(progress).FIELD(isPull).FIELD(putWeights).FIELD(pullWeights);
}

void CharacterDodazPickupPointController::OnValidate() {
    if (!positionConstraint) positionConstraint = &RequireComponent<PositionConstraint>();
    positionConstraint->weight = 1;
    // Pads both sets with straight 0-to-1 curves: three sources and one curve add two. Surplus
    // curves are kept, and OnFrame ignores them.
    for (std::vector<Curve>* curves : {&putWeights, &pullWeights}) {
        while (curves->size() < positionConstraint->sources.size()) curves->push_back(Curve::Linear(0, 0, 1, 1));
    }
}

void CharacterDodazPickupPointController::OnFrame() {
    std::vector<ConstraintSource>& sources = positionConstraint->sources;
    const std::vector<Curve>& curves = isPull ? pullWeights : putWeights;
    for (std::size_t i = 0; i < std::min(sources.size(), curves.size()); ++i) {
        sources[i].weight = curves[i].Evaluate(progress);
    }
}

}  // namespace kelbot
