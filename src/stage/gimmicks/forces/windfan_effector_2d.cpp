/*
 * Draws bodies in a trigger towards a wind velocity that may weaken with distance from a source.
 * Each contact finds the body and both points, then changes the velocity by a limited amount. The
 * list of pushed bodies, emptied in the fixed step, limits a body with several colliders to one
 * push per step.
 */
#include "stage/gimmicks/forces/windfan_effector_2d.hpp"

#include <algorithm>

#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot {

ENGINE_ENUM(WindfanEffector2D::ForceSelection, Rigidbody, Collider);
ENGINE_ENUM(WindfanEffector2D::ForceFalloff, Constant, InverseLinear, InverseSquared);
ENGINE_ENUM(WindfanEffector2D::ForceSourceShape, Point, Vertical, Horizontal);

ENGINE_TYPE(WindfanEffector2D::ForceSettings) {
    type.FIELD(speedTarget).FIELD(speedChange).FIELD(distanceScale);
    type.FIELD(forceSource).FIELD(forceTarget).FIELD(forceMode).FIELD(forceSourceShape);
}

ENGINE_TYPE(WindfanEffector2D, Component) {
    type.FIELD(sourceRigidbody2D).FIELD(sourceCollider2D).FIELD(sourceBoxCollider2D);
    type.FIELD(anchor).FIELD(forceVector).FIELD(settings);
}

void WindfanEffector2D::OnValidate() {
    if (sourceBoxCollider2D) sourceCollider2D = sourceBoxCollider2D;
}

void WindfanEffector2D::OnTriggerStay(Collider2D& other) {
    const Ref<Rigidbody2D> body = other.AttachedBody();
    // A body is listed only once pushed, so a collider that the filter rejects does not block the
    // body's other colliders.
    if (!body || std::ranges::count(affectedRigidbodies, body) > 0 || !preFilter(other)) return;

    const Vector2 target =
        settings.forceTarget == ForceSelection::Collider ? other.GetTransform().Position().XY() : body->Position();
    Vector2 source = SourcePoint();
    // Copying a coordinate takes that axis out of the distance: from (0, 0) to (3, 4), Point
    // measures 5, Vertical 3 and Horizontal 4.
    if (settings.forceSourceShape == ForceSourceShape::Vertical) source.y = target.y;
    if (settings.forceSourceShape == ForceSourceShape::Horizontal) source.x = target.x;

    const Vector2 wind = CalcForce(source, target) * settings.speedTarget;
    body->SetVelocity(Vector2::MoveTowards(body->Velocity(), wind, settings.speedChange * Time::FixedDelta()));
    affectedRigidbodies.push_back(body);
}

Vector2 WindfanEffector2D::SourcePoint() const {
    if (settings.forceSource == ForceSelection::Rigidbody) return sourceRigidbody2D->Position();
    const Transform& source = sourceCollider2D->GetTransform();
    if (!sourceBoxCollider2D) return source.Position();
    return source.TransformPoint(sourceBoxCollider2D->Offset() + anchor * sourceBoxCollider2D->Size());
}

Vector2 WindfanEffector2D::CalcForce(Vector2 source, Vector2 target) const {
    const Vector2 direction = GetTransform().TransformDirection(forceVector).XY().Normalized();
    // The floor of 1 caps the strength and prevents a division by zero at the source. With a scale
    // of 2, a distance of 6 counts as 3, giving 1/3 or 1/9.
    return direction * Falloff(std::max(1.f, Vector2::Distance(source, target) / settings.distanceScale));
}

float WindfanEffector2D::Falloff(float distance) const {
    switch (settings.forceMode) {
        case ForceFalloff::Constant: return 1;
        case ForceFalloff::InverseLinear: return 1 / distance;
        case ForceFalloff::InverseSquared: return 1 / (distance * distance);
    }
    return 0;
}

}  // namespace kelbot
