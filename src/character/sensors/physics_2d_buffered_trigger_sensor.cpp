#include "character/sensors/physics_2d_buffered_trigger_sensor.hpp"

#include "engine/physics/collider_2d.hpp"

namespace kelbot {

ENGINE_TYPE(Physics2DBufferedTriggerSensor, Physics2DSensorBase) {
    type.FIELD(bufferTime).FIELD(collidableTarget).FIELD(collidableLayer).FIELD(cachedCollider2D);
}

void Physics2DBufferedTriggerSensor::OnValidateImpl() {
    if (!cachedCollider2D) cachedCollider2D = GetComponent<Collider2D>();
    CollidableTargetUtil::Apply(collidableTarget, collidableLayer);
}

bool Physics2DBufferedTriggerSensor::Counts(const CollidingInfo& info) const {
    return info.isValid && info.timeOnEnter < Time::Fixed() - bufferTime;
}

Physics2DBufferedTriggerSensor::CollidingInfo* Physics2DBufferedTriggerSensor::Find(const Collider2D& collider) {
    for (CollidingInfo& info : collidings) {
        if (info.isValid && info.collider == &collider) return &info;
    }
    return nullptr;
}

int Physics2DBufferedTriggerSensor::GetCollidingsCount() {
    return static_cast<int>(std::ranges::count_if(collidings, [this](const auto& info) { return Counts(info); }));
}

Ref<Collider2D> Physics2DBufferedTriggerSensor::GetColliding(int index) {
    int counted = 0;
    for (const CollidingInfo& info : collidings) {
        if (Counts(info) && counted++ == index) return info.collider;
    }
    ThrowNoColliding(index);
}

void Physics2DBufferedTriggerSensor::GetCollidings(std::vector<Ref<Collider2D>>& retval, bool additive) {
    if (!additive) retval.clear();
    for (const CollidingInfo& info : collidings) {
        if (Counts(info)) retval.push_back(info.collider);
    }
}

void Physics2DBufferedTriggerSensor::OnTriggerEnter(Collider2D& other) {
    if (Find(other) || !collidableLayer.Contains(other.GetObject().Layer())) return;
    const auto unused = std::ranges::find(collidings, false, &CollidingInfo::isValid);
    CollidingInfo& info = unused == collidings.end() ? collidings.emplace_back() : *unused;
    info = {Time::Fixed(), &other, true};
}

void Physics2DBufferedTriggerSensor::OnTriggerExit(Collider2D& other) {
    if (CollidingInfo* info = Find(other)) *info = {};
}

void Physics2DBufferedTriggerSensor::OnFrame() {
    for (CollidingInfo& info : collidings) {
        if (!IsPresent(info.collider)) info = {};
    }
}

}  // namespace kelbot
