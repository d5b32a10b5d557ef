#pragma once

#include "engine/base/matrix.hpp"
#include "engine/base/type.hpp"

namespace engine {

class SceneObject;
class Transform;

/// What `Component::OnTransformChanged` hears.
struct TransformChange {
    enum Channel : unsigned { Position = 1, Rotation = 2, Scale = 4, Parent = 8, Pose = Position | Rotation | Scale };

    /// The one that was written: the component's own, or an ancestor's.
    const Transform& source;
    unsigned channels;
};

/// Where a scene object is. Every object has exactly one, for its whole life. Unless a name says "local" it is in
/// world space. x is right and y is up; angles are in degrees.
class Transform final : public Object {
public:
    static void Describe(Type<Transform>& type);

    SceneObject& GetObject() const { return object; }
    std::string Path() const override;

    Transform* Parent() const;
    void SetParent(Transform* parent, bool keepWorldPose = true);

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const { return LocalToWorld().Translation(); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// Exact unless a turned object has an unevenly scaled ancestor.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// Moves it without `OnTransformChanged`, for whoever shows a pose that is simulated elsewhere.
    void ShowPose(const Vector3& position, const Quaternion& rotation);
    /// Asks for what `ShowPose` reads and writes of the object's transform: its local pose, its marks and the way to
    /// its parent. It reads nothing, so it may be asked while the object itself is on its way.
    static void AskAheadForShowing(const SceneObject& object);

    Vector3 Right() const { return TransformDirection(Vector3::Right); }
    Vector3 Up() const { return TransformDirection(Vector3::Up); }
    Vector3 Forward() const { return TransformDirection(Vector3::Forward); }

    const Matrix4x4& LocalToWorld() const {
        if (stale) Recompute();
        return worldIsOwn ? localMatrix : localToWorld;
    }
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    /// Whether `LocalToWorld` is known as it stands, with no need to work it out.
    bool KnowsLocalToWorld() const { return !stale; }
    /// The matrix of its own pose alone, which the parent's then carries: translation, rotation and scale, with a last
    /// row of (0, 0, 0, 1).
    const Matrix4x4& LocalMatrix() const {
        if (localStale) RecomputeLocal();
        return localMatrix;
    }

    /// Points and vectors take the scale; directions take only the rotation.
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint(point); }
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorld().MultiplyVector(vector); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    /// An axis of scale 0 gives 0.
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }

private:
    friend class SceneObject;
    friend class Lifecycle;

    explicit Transform(SceneObject& object) : object(object) {}

    /// From world space to the parent's.
    Vector3 ToLocal(Vector3 position) const;
    Quaternion ToLocal(Quaternion rotation) const;
    /// The whole way into the parent's space, which there must be.
    Vector3 ThroughParent(Vector3 position) const;
    Quaternion ThroughParent(Quaternion rotation) const;
    /// Without a parent, at the origin, unturned and of scale 1, exactly.
    bool IsPlainRoot() const;
    bool IsPlainPose() const;
    bool IsLocalTurnPlain() const;
    void ShowPose(Vector3 position, Quaternion rotation, Vector3 scale);
    void Recompute() const;
    void RecomputeLocal() const;
    void RecomputeTurn() const;
    void MarkStale();
    void MarkBelowStale();
    void Written(unsigned channels);
    void Announce(const TransformChange& change);

    SceneObject& object;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One;

    // The marks lie beside the local pose, so that showing a pose writes one stretch of memory.
    /// When one of these is set, so is that of every descendant. Drawing wants the matrix alone, so the turn and the
    /// scale in the world are worked out only when asked for.
    mutable bool stale = true;
    mutable bool turnStale = true;
    /// Set when the local pose is written. A child that its parent carries along keeps its own matrix.
    mutable bool localStale = true;
    /// Set when the local rotation or scale is written: until then only the translation of the local matrix changes,
    /// which the matrix holds as it is, so that a body that moves without turning costs no new rotation.
    mutable bool localTurnStale = true;
    /// Whether the local pose is exactly the origin, unturned and of scale 1; -1 until asked for after a write.
    mutable signed char plainPose = -1;
    /// Set while every descendant is known to be stale in both ways, so that marking this one need not visit them: a
    /// child that works out its matrix or its turn clears it. Parts that only ride along, as drawing places them, stay
    /// stale from one pose to the next.
    mutable bool staleBelow = false;
    /// Set while the matrix in the world is the local matrix itself, as for a root or an object right under a plain
    /// folder; `localToWorld` is then not kept.
    mutable bool worldIsOwn = false;
    /// Whether every number of the local matrix but its translation is plain, which a new translation alone keeps; -1
    /// until asked for after the rest is made anew.
    mutable signed char localTurnPlain = -1;
    mutable Quaternion worldRotation;
    mutable Vector3 worldScale;
    mutable Matrix4x4 localToWorld;
    mutable Matrix4x4 localMatrix;
};

}  // namespace engine
