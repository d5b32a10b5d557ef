#pragma once

#include <memory>
#include <span>

#include "engine/base/geometry.hpp"
#include "engine/physics/contacts.hpp"
#include "engine/physics/physics_material_2d.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class CompositeCollider2D;

namespace physics {
class Body;
struct Form;
class Shape;
class Simulation;
}  // namespace physics

/// An area that is solid or, as a trigger, only reports what is in it. It follows its object's pose and scale, and
/// belongs to the nearest body on or above its object; with none it is static.
class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);
    const Asset<PhysicsMaterial2D>& Material() const { return material; }
    /// Takes effect on the contacts that exist, too.
    void SetMaterial(Asset<PhysicsMaterial2D> value);
    /// Whether it only lends its outline to the nearest composite collider on or above its object.
    bool UsedByComposite() const { return usedByComposite; }
    void SetUsedByComposite(bool value);

    /// Also answers while the collider is disabled.
    Ref<Rigidbody2D> AttachedBody() const;

    // These see the collider as it is now, with no step needed. Out of the simulation it covers nothing.
    Bounds WorldBounds() const;
    bool OverlapPoint(Vector2 point) const;
    /// The colliders that overlap it, whatever the layer matrix says. Writes as many as fit, and returns that number.
    int Overlap(const ContactFilter2D& filter, std::span<Ref<Collider2D>> results) const;
    /// The same, but the list grows until all fit.
    int OverlapAll(const ContactFilter2D& filter, std::vector<Ref<Collider2D>>& results) const;
    /// Whether `other` is among the colliders that OverlapAll would give, without finding all the others.
    bool Overlaps(const Collider2D& other, const ContactFilter2D& filter) const;
    ColliderDistance2D Distance(const Collider2D& other) const;

    // These tell what it touched in the last step, triggers included.
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(LayerMask layers) const;
    /// Both write as many as fit, and return how many there are.
    int GetContacts(std::span<Ref<Collider2D>> results, const ContactFilter2D& filter = {}) const;
    int GetContacts(std::span<ContactPoint2D> results, const ContactFilter2D& filter = {}) const;

    /// Keeps the two from touching, or lets them again. It ends when either's object is deactivated.
    void SetIgnored(Collider2D& other, bool ignore);
    bool Ignores(const Collider2D& other) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;
    void OnTransformChanged(const TransformChange& change) override;

protected:
    /// Fills an empty form with what the collider covers, around its offset.
    virtual void BuildForm(physics::Form& form) const = 0;
    void FormChanged() { Request(NewForm); }
    /// Has the colliders on and below an object look again for their body and their composite.
    static void RehomeAllBelow(const SceneObject& object);

private:
    friend class CompositeCollider2D;
    friend class Rigidbody2D;
    friend class physics::Simulation;

    /// What is put off until somebody asks, so that a run of changes costs one rebuild.
    enum Work : unsigned { NewHome = 1, NewForm = 2, NewPlace = 4 };

    void Request(unsigned work);
    void Refresh();
    bool Rehome();
    bool Place();
    void LeaveComposite();
    void ForgetIgnored();
    /// The nearest body on or above. A collider that is to join one passes over a body that never hears of its end.
    Rigidbody2D* FindBody(bool joining) const;
    const physics::Shape& CurrentShape() const;

    std::unique_ptr<physics::Shape> shape;
    /// Stands in for a body where there is none.
    std::unique_ptr<physics::Body> anchor;
    Ref<Rigidbody2D> body;
    Ref<CompositeCollider2D> composite;

    Asset<PhysicsMaterial2D> material;
    Vector2 offset;
    bool trigger = false;
    bool usedByComposite = false;

    bool inPlay = false;
    bool awaitsSync = false;
    unsigned pending = 0;
    std::uint32_t enteredAt = 0;
};

}  // namespace engine
