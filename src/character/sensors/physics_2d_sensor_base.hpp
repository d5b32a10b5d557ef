#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Knows which colliders are inside an area, from trigger contacts alone.
class Physics2DSensorBase : public Component {
public:
    enum class Tag {
        Undefined,
        RightWallSensor,
        LeftWallSensor,
        GroundFloorSensor,
        TopCeilingSensor,
        PlayerSensor,
        DustSensor,
        EnemySensor,
    };

    /// Picks a layer mask. `Undefined` and `Custom` keep the authored one.
    enum class CollidableTarget {
        Undefined,
        Platforms,
        PlatformsAndDust,
        Custom,
        Dust,
        Enemies,
        EnemiesWalkable,
        PlayerAll,
        EnemiesWall,
        PlayerDodaz,
        PlayerDavoz,
    };

    static void Describe(Type<Physics2DSensorBase>& type);

    virtual bool IsOverwrapping() = 0;
    virtual int GetCollidingsCount() = 0;
    /// Throws a `RangeError` unless `index` is below the count.
    virtual Ref<Collider2D> GetColliding(int index) = 0;
    virtual void GetCollidings(std::vector<Ref<Collider2D>>& retval, bool additive) = 0;

    Tag sensorTag = Tag::Undefined;

protected:
    void OnValidate() final { OnValidateImpl(); }
    virtual void OnValidateImpl() {}

    /// Whether a collider still exists on an active object.
    static bool IsPresent(const Collider2D* collider);
    [[noreturn]] static void ThrowNoColliding(int index);
    static Ref<Collider2D> CollidingAt(const std::vector<Ref<Collider2D>>& colliders, int index);
};

namespace CollidableTargetUtil {

/// Empty for `Undefined` and `Custom`.
LayerMask ToLayerMask(Physics2DSensorBase::CollidableTarget target);
/// Replaces `mask` with the target's, if it has one.
void Apply(Physics2DSensorBase::CollidableTarget target, LayerMask& mask);

}  // namespace CollidableTargetUtil

}  // namespace kelbot
