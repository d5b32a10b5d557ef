#include "engine/scene/transform.hpp"

#include <bit>
#include <cstring>

#include "engine/scene/component.hpp"
#include "engine/scene/prefetch.hpp"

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

bool HasBits(float value, std::uint32_t bits) { return std::bit_cast<std::uint32_t>(value) == bits; }

constexpr std::uint32_t kZeroBits = 0, kOneBits = 0x3f800000u;

/// Four numbers at a time, as their bits.
using Lanes = std::uint32_t __attribute__((vector_size(16)));

/// The lanes that hold a number that is -0 or not finite: turning a plain number by the identity and shifting it by +0
/// gives it back to the bit, where a -0 could come back as +0 and an infinity make a NaN of its neighbours. Told four at
/// a time with no branch, as a pose's numbers are told together every time a pose is shown.
inline Lanes Faults(Lanes bits) { return (bits == 0x80000000u) | ((bits & 0x7f800000u) == 0x7f800000u); }

inline bool None(Lanes faults) {
    std::uint64_t halves[2];
    std::memcpy(halves, &faults, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

/// Put together in registers: numbers stored one by one and read back four at a time would wait on the stores.
inline Lanes LanesOf(float a, float b, float c, float d) {
    using Floats = float __attribute__((vector_size(16)));
    return reinterpret_cast<Lanes>(Floats{a, b, c, d});
}

inline Lanes FaultsOf(Vector3 v) { return Faults(LanesOf(v.x, v.y, v.z, 0)); }

inline Lanes FaultsOf(Quaternion q) { return Faults(LanesOf(q.x, q.y, q.z, q.w)); }

inline bool IsPlain(Vector3 v) { return None(FaultsOf(v)); }

inline bool IsPlain(Quaternion q) { return None(FaultsOf(q)); }

inline bool IsPlain(Vector3 v, Quaternion q) { return None(FaultsOf(v) | FaultsOf(q)); }

/// The numbers of a matrix but its translation, whose last row a pose's matrix keeps at (0, 0, 0, 1).
bool IsPlainTurn(const Matrix4x4& matrix) {
    Lanes faults{};
    for (int column = 0; column < 3; ++column) {
        const float* m = matrix.m + 4 * column;
        faults |= Faults(LanesOf(m[0], m[1], m[2], m[3]));
    }
    return None(faults);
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
    if (turnStale) RecomputeTurn();
    return worldRotation;
}

Vector3 Transform::WorldScale() const {
    if (turnStale) RecomputeTurn();
    return worldScale;
}

void Transform::SetPosition(Vector3 position) { SetLocalPosition(ToLocal(position)); }

void Transform::SetRotation(Quaternion rotation) { SetLocalRotation(ToLocal(rotation)); }

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    ShowPose(position, rotation.Normalized());
    Written(TransformChange::Position | TransformChange::Rotation);
}

void Transform::ShowPose(const Vector3& position, const Quaternion& rotation) {
    const Transform* parent = Parent();
    const bool asGiven = !parent || (parent->IsPlainRoot() && IsPlain(position, rotation));
    localPosition = asGiven ? position : ThroughParent(position);
    const Quaternion turn = asGiven ? rotation : ThroughParent(rotation);
    localTurnStale = localTurnStale || std::memcmp(&turn, &localRotation, sizeof turn) != 0;
    localRotation = turn;
    localStale = true;
    plainPose = -1;
    MarkStale();
}

void Transform::AskAheadForShowing(const SceneObject& object) {
    // The reference to the object lies on the line of the local position.
    Prefetch(&object.transform.localPosition);
    Prefetch(&object.transform.localTurnPlain);
    Prefetch(&object.parent);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return Unscaled(localRotation.Inverse() * (ToLocal(point) - localPosition), localScale);
}

Vector3 Transform::ToLocal(Vector3 position) const {
    const Transform* parent = Parent();
    return !parent || (parent->IsPlainRoot() && IsPlain(position)) ? position : ThroughParent(position);
}

Quaternion Transform::ToLocal(Quaternion rotation) const {
    const Transform* parent = Parent();
    return !parent || (parent->IsPlainRoot() && IsPlain(rotation)) ? rotation : ThroughParent(rotation);
}

Vector3 Transform::ThroughParent(Vector3 position) const { return Parent()->InverseTransformPoint(position); }

Quaternion Transform::ThroughParent(Quaternion rotation) const {
    const Transform& parent = *Parent();
    return ThroughScale(parent.Rotation().Inverse() * rotation, parent.WorldScale());
}

/// Such as the folder that a pool keeps its copies in: the long way from the world into its space gives what it was
/// given, bit for bit, when that is plain.
bool Transform::IsPlainRoot() const {
    if (object.parent) return false;
    if (plainPose < 0) plainPose = IsPlainPose();
    return plainPose != 0;
}

bool Transform::IsPlainPose() const {
    return HasBits(localPosition.x, kZeroBits) && HasBits(localPosition.y, kZeroBits) &&
           HasBits(localPosition.z, kZeroBits) && HasBits(localRotation.x, kZeroBits) &&
           HasBits(localRotation.y, kZeroBits) && HasBits(localRotation.z, kZeroBits) &&
           HasBits(localRotation.w, kOneBits) && HasBits(localScale.x, kOneBits) && HasBits(localScale.y, kOneBits) &&
           HasBits(localScale.z, kOneBits);
}

void Transform::ShowPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    localScale = Parent() ? Unscaled(scale, Parent()->WorldScale()) : scale;
    localTurnStale = true;
    ShowPose(position, rotation);
}

bool Transform::IsLocalTurnPlain() const {
    if (localTurnPlain < 0) localTurnPlain = IsPlainTurn(localMatrix);
    return localTurnPlain != 0;
}

void Transform::RecomputeLocal() const {
    if (localTurnStale) {
        localMatrix = Matrix4x4::TRS(localPosition, localRotation, localScale);
        localTurnPlain = -1;
        localTurnStale = false;
    } else {
        localMatrix.m[12] = localPosition.x;
        localMatrix.m[13] = localPosition.y;
        localMatrix.m[14] = localPosition.z;
    }
    localStale = false;
}

void Transform::Recompute() const {
    if (localStale) RecomputeLocal();
    // A plain folder's matrix is the identity to the bit, and times a matrix of plain numbers gives that matrix back:
    // each product with 0 is a zero that adding leaves no trace of. The translation is the local position as it is.
    const Transform* parent = Parent();
    worldIsOwn = !parent || (parent->IsPlainRoot() && IsPlain(localPosition) && IsLocalTurnPlain());
    if (!worldIsOwn) localToWorld = parent->LocalToWorld() * localMatrix;
    stale = false;
    // One further up is sure of what lies below it only while the parent is stale too, and the parent has then just
    // been worked out and told its own parent; a plain folder has none.
    if (parent) parent->staleBelow = false;
}

void Transform::RecomputeTurn() const {
    worldRotation = localRotation;
    worldScale = localScale;
    if (const Transform* parent = Parent()) {
        if (parent->turnStale) parent->RecomputeTurn();
        worldRotation = parent->worldRotation * ThroughScale(localRotation, parent->worldScale);
        worldScale = parent->worldScale * localScale;
        parent->staleBelow = false;
    }
    turnStale = false;
}

void Transform::MarkStale() {
    if (stale && turnStale) return;
    stale = turnStale = true;
    if (!staleBelow) MarkBelowStale();
}

void Transform::MarkBelowStale() {
    for (SceneObject* child : object.children) child->transform.MarkStale();
    staleBelow = true;
}

void Transform::Written(unsigned channels) {
    localStale = true;
    if (channels & (TransformChange::Rotation | TransformChange::Scale)) localTurnStale = true;
    plainPose = -1;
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
