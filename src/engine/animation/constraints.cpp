/*
 * Pulls the objects of enabled constraints towards the weighted mean of their sources, in the
 * order the constraints were enabled, so a later one sees what earlier ones have moved.
 */
#include "engine/animation/constraints.hpp"

#include "engine/animation/enabled_list.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {
namespace {

/// The weighted mean of what `read` gives for each live source, built up by blending.
template <class V>
std::optional<V> Mean(const std::vector<ConstraintSource>& sources, V (Transform::*read)() const) {
    std::optional<V> mean;
    float total = 0;
    for (const ConstraintSource& source : sources) {
        // Skipping weights of zero or less keeps `total` above zero for the division.
        if (!source.sourceTransform || source.weight <= 0) continue;
        total += source.weight;
        const V value = (*source.sourceTransform.*read)();
        // Weights 1, 1 and 2 blend by 1/2 and then 2/4, which leaves shares of 1/4, 1/4 and 1/2.
        mean = mean ? V::Lerp(*mean, value, source.weight / total) : value;
    }
    return mean;
}

}  // namespace

ENGINE_TYPE(ConstraintSource) { type.FIELD(sourceTransform).FIELD(weight); }
ENGINE_TYPE(Constraint, Component) { type.FIELD(sources).FIELD(weight); }
ENGINE_SUBTYPE(PositionConstraint);
ENGINE_SUBTYPE(ParentConstraint);

ENGINE_PHASE(Constraints, ApplyConstraints) {
    EnabledList<Constraint>::ForEach([](Constraint& constraint) { constraint.Apply(); });
}

void Constraint::OnEnable() { EnabledList<Constraint>::Add(*this); }

// Leaves a null in the list instead of shifting it, so a constraint may be disabled in the middle
// of a visit.
void Constraint::OnDisable() { EnabledList<Constraint>::Remove(*this); }

void PositionConstraint::Apply() {
    if (const auto goal = Mean(sources, &Transform::Position)) {
        GetTransform().SetPosition(Vector3::Lerp(GetTransform().Position(), *goal, weight));
    }
}

void ParentConstraint::Apply() {
    PositionConstraint::Apply();
    if (const auto goal = Mean(sources, &Transform::Rotation)) {
        GetTransform().SetRotation(Quaternion::Lerp(GetTransform().Rotation(), *goal, weight));
    }
}

}  // namespace engine
