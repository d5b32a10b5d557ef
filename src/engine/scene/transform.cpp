#include "engine/scene/transform.hpp"

#include "engine/scene/component.hpp"

namespace engine {
namespace {

/// A turn as it appears through a parent's scale, where a mirrored axis reverses it. It is its own inverse.
Quaternion ThroughScale(Quaternion rotation, Vector3 scale) {
    const float x = Math::Sign(scale.x), y = Math::Sign(scale.y), z = Math::Sign(scale.z);
    return {rotation.x * y * z, rotation.y * x * z, rotation.z * x * y, rotation.w};
}

Vector3 Unscaled(Vector3 v, Vector3 scale) {
    return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y, scale.z == 0 ? 0 : v.z / scale.z};
}

}  // namespace

ENGINE_TYPE(Transform) {
    type.Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Readable("worldPosition", &Transform::Position);
}

std::string Transform::Path() const { return object.Path(); }

Transform* Transform::Parent() const { return object.parent ? &object.parent->transform : nullptr; }

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    object.SetParent(parent ? &parent->object : nullptr, keepWorldPose);
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    Written(TransformChange::Position);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation = rotation.Normalized();
    Written(TransformChange::Rotation);
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    Written(TransformChange::Scale);
}

Quaternion Transform::Rotation() const {
    if (stale) Recompute();
    return worldRotation;
}

Vector3 Transform::WorldScale() const {
    if (stale) Recompute();
    return worldScale;
}

void Transform::SetPosition(Vector3 position) { SetLocalPosition(ToLocal(position)); }

void Transform::SetRotation(Quaternion rotation) { SetLocalRotation(ToLocal(rotation)); }

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    ShowPose(position, rotation.Normalized());
    Written(TransformChange::Position | TransformChange::Rotation);
}

void Transform::ShowPose(Vector3 position, Quaternion rotation) {
    localPosition = ToLocal(position);
    localRotation = ToLocal(rotation);
    MarkStale();
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return Unscaled(localRotation.Inverse() * (ToLocal(point) - localPosition), localScale);
}

Vector3 Transform::ToLocal(Vector3 position) const {
    return Parent() ? Parent()->InverseTransformPoint(position) : position;
}

Quaternion Transform::ToLocal(Quaternion rotation) const {
    const Transform* parent = Parent();
    return parent ? ThroughScale(parent->Rotation().Inverse() * rotation, parent->WorldScale()) : rotation;
}

void Transform::ShowPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    localScale = Parent() ? Unscaled(scale, Parent()->WorldScale()) : scale;
    ShowPose(position, rotation);
}

void Transform::Recompute() const {
    localToWorld = Matrix4x4::TRS(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (const Transform* parent = Parent()) {
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * ThroughScale(localRotation, parent->worldScale);
        worldScale = parent->worldScale * localScale;
    }
    stale = false;
}

void Transform::MarkStale() {
    if (std::exchange(stale, true)) return;
    for (SceneObject* child : object.children) child->transform.MarkStale();
}

void Transform::Written(unsigned channels) {
    MarkStale();
    Announce({*this, channels});
}

void Transform::Announce(const TransformChange& change) {
    if (object.HasHooks(HookBit(Hook::TransformChanged))) {
        for (std::size_t i = 0; i < object.components.size(); ++i) {
            Component& component = *object.components[i];
            if (component.life.loaded && component.Overrides(Hook::TransformChanged)) {
                component.OnTransformChanged(change);
            }
        }
    }
    for (std::size_t i = 0; i < object.children.size(); ++i) object.children[i]->transform.Announce(change);
}

}  // namespace engine
