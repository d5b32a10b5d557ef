/*
 * Keeps a list of the colliders in one trigger area. Enter and stay contacts add to it through
 * Notice, an exit contact removes from it, and Refresh drops colliders that were destroyed or
 * deactivated. Counting and copying refresh first, so both work on present colliders.
 */
#include "character/sensors/physics_2d_trigger_sensor.hpp"

#include "engine/physics/collider_2d.hpp"

namespace kelbot {

ENGINE_TYPE(Physics2DTriggerSensor, Physics2DSensorBase) {
    type.FIELD(cachedCollider2D).FIELD(collidableTarget).FIELD(collidableLayer).FIELD(blacklist).READABLE(collidings);
}

void Physics2DTriggerSensor::OnValidateImpl() {
    if (!cachedCollider2D) cachedCollider2D = GetComponent<Collider2D>();
    CollidableTargetUtil::Apply(collidableTarget, collidableLayer);
}

void Physics2DTriggerSensor::SetCollidableTargetType(CollidableTarget target) {
    // Choosing the current target again leaves the mask alone, even if it was set by hand since.
    if (target == collidableTarget) return;
    collidableTarget = target;
    CollidableTargetUtil::Apply(target, collidableLayer);
}

int Physics2DTriggerSensor::GetCollidingsCount() {
    Refresh();
    return static_cast<int>(collidings.size());
}

void Physics2DTriggerSensor::GetCollidings(std::vector<Ref<Collider2D>>& retval, bool additive) {
    Refresh();
    if (!additive) retval.clear();
    retval.insert(retval.end(), collidings.begin(), collidings.end());
}

void Physics2DTriggerSensor::Notice(Collider2D& other) {
    const auto isOther = [&](const Collider2D* collider) { return collider == &other; };
    if (!collidableLayer.Contains(other.GetObject().Layer())) return;
    // Stay contacts bring the same collider here repeatedly, so this test keeps the list free of
    // duplicates. They also let a collider return after Refresh dropped it.
    if (std::ranges::none_of(collidings, isOther) && std::ranges::none_of(blacklist, isOther)) {
        collidings.push_back(&other);
    }
}

void Physics2DTriggerSensor::OnTriggerExit(Collider2D& other) { std::erase(collidings, &other); }

void Physics2DTriggerSensor::Refresh() { std::erase_if(collidings, std::not_fn(IsPresent)); }

}  // namespace kelbot
