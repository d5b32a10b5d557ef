#include "character/physics/collider_2d_zone.hpp"

#include "character/sensors/physics_2d_sensor_base.hpp"
#include "engine/physics/composite_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "util/containers/list_dictionary.hpp"

namespace kelbot {

namespace {

RunState<std::map<ZoneTag, ListDictionary<int, Ref<Collider2DZone>>>> AllZones;

}  // namespace

ENGINE_ENUM(ZoneTag, Generic, Zazedave, Boss00, Respawn, Tutorial);

ENGINE_TYPE(Collider2DZone, Component) {
    type.FIELD(zoneId).FIELD(_zoneTag).FIELD(compositeCollider2d).FIELD(sensor).FIELD(rigidbody2d);
    type.FIELD(colorSelected).FIELD(colorNotSelected);
}

Collider2DZone* Collider2DZone::GetZone(kelbot::ZoneTag zoneTag, int zoneID) {
    const auto zones = (*AllZones)[zoneTag].TryGetValue(zoneID);
    return zones && !zones->empty() ? zones->front().Get() : nullptr;
}

void Collider2DZone::Register() { (*AllZones)[_zoneTag].AddElementIfNotExists(zoneId, this); }

void Collider2DZone::Unregister() { (*AllZones)[_zoneTag].RemoveElementAndRemoveListIfEmpty(zoneId, this); }

void Collider2DZone::MoveTo(kelbot::ZoneTag tag, int id) {
    if (tag == _zoneTag && id == zoneId) return;
    if (IsActiveAndEnabled()) Unregister();
    _zoneTag = tag;
    zoneId = id;
    if (IsActiveAndEnabled()) Register();
}

void Collider2DZone::OnValidate() {
    rigidbody2d = GetComponent<Rigidbody2D>();
    if (!rigidbody2d) rigidbody2d = &GetObject().AddComponent<Rigidbody2D>();
    rigidbody2d->SetBodyType(RigidbodyType2D::Static);

    compositeCollider2d = GetComponent<CompositeCollider2D>();
    if (!compositeCollider2d) compositeCollider2d = &GetObject().AddComponent<CompositeCollider2D>();
    compositeCollider2d->SetIsTrigger(true);
    compositeCollider2d->SetGeometry(CompositeCollider2D::GeometryType::Polygons);
    compositeCollider2d->SetGeneration(CompositeCollider2D::GenerationType::Synchronous);
}

bool Collider2DZone::OverlapPoint(Vector2 point) const { return compositeCollider2d->OverlapPoint(point); }

bool Collider2DZone::IsTouching(const Collider2D& otherCollider) const {
    return compositeCollider2d->IsTouching(otherCollider);
}

bool Collider2DZone::IsTouching(const Rigidbody2D& otherRigidbody2d) const {
    return otherRigidbody2d.IsTouching(*compositeCollider2d);
}

bool Collider2DZone::IsTouchingLayers(LayerMask layerMask) const {
    return compositeCollider2d->IsTouchingLayers(layerMask);
}

}  // namespace kelbot
