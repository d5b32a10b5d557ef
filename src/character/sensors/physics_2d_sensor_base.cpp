/*
 * Holds what the trigger sensors share: a test for whether a collider still counts, a
 * bounds-checked lookup in a list, and the translation of a target choice into a layer mask. A
 * sensor filters its list with the first, answers index queries through the second and applies the
 * third to its own mask.
 */
#include "character/sensors/physics_2d_sensor_base.hpp"

#include "engine/physics/collider_2d.hpp"
#include "util/layers/layer_masks.hpp"

namespace kelbot {

ENGINE_ENUM(Physics2DSensorBase::Tag, Undefined, RightWallSensor, LeftWallSensor, GroundFloorSensor, TopCeilingSensor,
            PlayerSensor, DustSensor, EnemySensor);
ENGINE_ENUM(Physics2DSensorBase::CollidableTarget, Undefined, Platforms, PlatformsAndDust, Custom, Dust, Enemies,
            EnemiesWalkable, PlayerAll, EnemiesWall, PlayerDodaz, PlayerDavoz);

ENGINE_TYPE(Physics2DSensorBase, Component) {
    type.FIELD(sensorTag).OPERATION(IsOverwrapping).OPERATION(GetCollidingsCount);
}

// The null test has to come first, because the owning object is asked next. Taking a pointer lets
// the function serve directly as a predicate over a list of references.
bool Physics2DSensorBase::IsPresent(const Collider2D* collider) {
    return collider && collider->GetObject().ActiveInHierarchy();
}

void Physics2DSensorBase::ThrowNoColliding(int index) {
    throw RangeError(Format("the sensor holds no collider at index {0}", index));
}

Ref<Collider2D> Physics2DSensorBase::CollidingAt(const std::vector<Ref<Collider2D>>& colliders, int index) {
    // The size is taken as a signed number, so a negative index compares correctly. With three
    // colliders, 0 to 2 pass, while -1 and 3 throw.
    if (index < 0 || index >= std::ssize(colliders)) ThrowNoColliding(index);
    return colliders[index];
}

LayerMask CollidableTargetUtil::ToLayerMask(Physics2DSensorBase::CollidableTarget target) {
    using Target = Physics2DSensorBase::CollidableTarget;
    switch (target) {
        case Target::Platforms: return LayerMasks::Platforms();
        case Target::PlatformsAndDust: return LayerMasks::PlatformAndMovingObjects();
        case Target::Dust: return LayerMasks::Dust();
        case Target::Enemies: return LayerMasks::Enemies();
        case Target::EnemiesWalkable: return LayerMasks::EnemiesWalkable();
        case Target::PlayerAll: return LayerMasks::PlayerAll();
        case Target::EnemiesWall: return LayerMasks::EnemiesWall();
        case Target::PlayerDodaz: return LayerMasks::PlayerDodaz();
        case Target::PlayerDavoz: return LayerMasks::PlayerDavoz();
        default: return {};
    }
}

void CollidableTargetUtil::Apply(Physics2DSensorBase::CollidableTarget target, LayerMask& mask) {
    using Target = Physics2DSensorBase::CollidableTarget;
    // Without this guard the empty mask that ToLayerMask gives for these two would wipe the
    // authored layers.
    if (target != Target::Undefined && target != Target::Custom) mask = ToLayerMask(target);
}

}  // namespace kelbot
