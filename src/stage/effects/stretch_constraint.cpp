/*
 * Sets the object's scale each frame from its distance to the weighted mean position of the
 * sources.
 */
#include "stage/effects/stretch_constraint.hpp"

namespace kelbot {

ENGINE_TYPE(StretchConstraint::Source) { type.FIELD(sourceTransform).FIELD(weight); }

ENGINE_TYPE(StretchConstraint, Component) {
    type.FIELD(_constraintSouces).FIELD(scaleOffset).FIELD(scalePerDistance);
    type.FIELD(constraintActive).FIELD(weight).FIELD(locked).FIELD(sourceCount);
}

void StretchConstraint::OnAfterFrame() {
    Vector3 sum;
    float totalWeight = 0;
    for (const Source& source : _constraintSouces) {
        // One missing source cancels the whole update, and the last scale stays.
        if (!source.sourceTransform) return;
        sum += source.sourceTransform->Position() * source.weight;
        totalWeight += source.weight;
    }
    // Guards the division; an empty list ends here as well.
    if (totalWeight == 0) return;
    const float distance = Vector3::Distance(sum / totalWeight, GetTransform().Position());
    // Sources at x 0 with weight 1 and x 4 with weight 3 have their centre at 3. An object at 0
    // with the default fields then gets a scale of 1 + 1 * 3 = 4.
    GetTransform().SetLocalScale(scaleOffset + scalePerDistance * distance);
}

}  // namespace kelbot
