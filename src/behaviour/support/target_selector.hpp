#pragma once

#include "engine/graph/parameter.hpp"
#include "util/objects/cached_position.hpp"

namespace kelbot {

class CharacterPhysics2D;

/// A field of a task that names a place in one of six ways.
class TargetSelector {
public:
    static void Describe(Type<TargetSelector>& type);

    enum class TargetType { Vector3, Transform, Rigidbody, ICachedTransform, ICachedRigidbody, Character };

    TargetType targetType = TargetType::Vector3;
    Parameter<Vector3> vector3;
    Parameter<Ref<Transform>> transform;
    Parameter<Ref<Rigidbody2D>> rigidbody;
    Parameter<Ref<ICachedTransform>> cachedTransform;
    Parameter<Ref<ICachedRigidbody2D>> cachedRigidbody;
    Parameter<Ref<CharacterPhysics2D>> character;

    /// Throws when the chosen reference is empty.
    Vector3 GetPosition() const;
    void SetBlackboard(Blackboard* blackboard);
    /// Unbinds every parameter but that one.
    void ResetExclude(TargetType excludeTarget);
    /// That of the chosen parameter.
    std::string Text() const;

private:
    template <class Self, class F>
    static void ForEachParameter(Self& self, F visit);
};

}  // namespace kelbot
