#pragma once

#include "util/prelude.hpp"

namespace engine {
class CompositeCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace kelbot {

class Physics2DSensorBase;

enum class ZoneTag { Generic, Zazedave, Boss00, Respawn, Tutorial };

/// A component that names a zone.
class ICollider2DZoneOwner {
public:
    virtual ~ICollider2DZoneOwner() = default;
    virtual int ZoneID() const = 0;
};

/// A trigger area that can be found by a tag and a number while it is enabled. Its children give it its shape.
class Collider2DZone : public Component {
public:
    static void Describe(Type<Collider2DZone>& type);
    /// Of several, the one that was enabled first; null when there is none.
    static Collider2DZone* GetZone(kelbot::ZoneTag zoneTag, int zoneID);

    int ZoneId() const { return zoneId; }
    void SetZoneId(int id) { MoveTo(_zoneTag, id); }
    kelbot::ZoneTag ZoneTag() const { return _zoneTag; }
    void SetZoneTag(kelbot::ZoneTag tag) { MoveTo(tag, zoneId); }

    bool OverlapPoint(Vector2 point) const;
    bool IsTouching(const Collider2D& otherCollider) const;
    bool IsTouching(const Rigidbody2D& otherRigidbody2d) const;
    bool IsTouchingLayers(LayerMask layerMask) const;

    Ref<CompositeCollider2D> compositeCollider2d;
    Ref<Physics2DSensorBase> sensor;
    Ref<Rigidbody2D> rigidbody2d;
    Color colorSelected = Color::Red;
    Color colorNotSelected = Color::Yellow;

protected:
    void OnValidate() override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }

private:
    void Register();
    void Unregister();
    void MoveTo(kelbot::ZoneTag tag, int id);

    int zoneId = 0;
    kelbot::ZoneTag _zoneTag = kelbot::ZoneTag::Generic;
};

}  // namespace kelbot
