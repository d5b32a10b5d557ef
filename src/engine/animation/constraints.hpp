#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

struct ConstraintSource {
    static void Describe(Type<ConstraintSource>& type);

    Ref<Transform> sourceTransform;
    float weight = 1;
};

/// Moves its object after the animators have run. With no live source of any weight it leaves the object alone.
class Constraint : public Component {
public:
    static void Describe(Type<Constraint>& type);

    std::vector<ConstraintSource> sources;
    /// How far the object goes from where it is to where the sources want it.
    float weight = 1;

    virtual void Apply() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Puts its object at the weighted mean of the sources' positions.
class PositionConstraint : public Constraint {
public:
    void Apply() override;
};

/// Follows the sources' rotation too, as a child of them would.
class ParentConstraint : public PositionConstraint {
public:
    void Apply() override;
};

}  // namespace engine
