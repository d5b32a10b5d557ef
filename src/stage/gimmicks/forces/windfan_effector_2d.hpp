#pragma once

#include "util/prelude.hpp"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace kelbot {

/// An area of wind, which draws the velocity of every body in its trigger towards the wind's own.
class WindfanEffector2D : public Component {
public:
    /// Whose position stands for the source, or for what is blown.
    enum class ForceSelection { Rigidbody, Collider };
    enum class ForceFalloff { Constant, InverseLinear, InverseSquared };
    /// Distance is measured from a point, or from a line through it.
    enum class ForceSourceShape { Point, Vertical, Horizontal };

    struct ForceSettings {
        static void Describe(Type<ForceSettings>& type);

        float speedTarget = 1;
        /// The greatest acceleration. To lift something it must exceed gravity.
        float speedChange = 1;
        /// The wind has its full strength up to this distance.
        float distanceScale = 1;
        ForceSelection forceSource = ForceSelection::Collider;
        ForceSelection forceTarget = ForceSelection::Collider;
        ForceFalloff forceMode = ForceFalloff::Constant;
        ForceSourceShape forceSourceShape = ForceSourceShape::Point;
    };

    static void Describe(Type<WindfanEffector2D>& type);

    /// The wind's direction, with its strength at `target` from 0 to 1 as the length.
    Vector2 CalcForce(Vector2 source, Vector2 target) const;

    Ref<Rigidbody2D> sourceRigidbody2D;
    Ref<Collider2D> sourceCollider2D;
    Ref<BoxCollider2D> sourceBoxCollider2D;
    /// In sizes of the source box, from its offset: (0, -0.5) is the middle of its lower edge.
    Vector2 anchor;
    /// In the object's space.
    Vector2 forceVector{0, 1};
    ForceSettings settings;
    std::function<bool(const Collider2D&)> preFilter = [](const Collider2D&) { return true; };
    /// Those pushed in this step already.
    std::vector<Ref<Rigidbody2D>> affectedRigidbodies;

private:
    void OnValidate() override;
    void OnFixedStep() override { affectedRigidbodies.clear(); }
    void OnTriggerStay(Collider2D& other) override;

    Vector2 SourcePoint() const;
    float Falloff(float distance) const;
};

}  // namespace kelbot
