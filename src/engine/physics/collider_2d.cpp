/*
 * Keeps a collider's shape in step with its object, its settings and its place in the hierarchy.
 * Most changes are not carried out at once: Request notes them in `pending` and queues the
 * collider, and Refresh later settles its home, its place and its form, in that order, before it
 * rebuilds. The home is a composite, a body or, failing both, a static anchor of its own. Queries
 * about the present go through CurrentShape, which has the simulation refresh first, while the
 * touch queries read the recorded pairs as they stand.
 */
#include "engine/physics/collider_2d.hpp"

#include <algorithm>

#include "engine/physics/composite_collider_2d.hpp"
#include "engine/physics/internal/body.hpp"
#include "engine/physics/internal/convert.hpp"
#include "engine/physics/internal/simulation.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {

using physics::Flattened;
using physics::FromSolver;
using physics::Simulation;
using physics::ToSolver;

namespace {

constexpr physics::BodySettings kAnchorSettings{.type = RigidbodyType2D::Static};

}  // namespace

ENGINE_TYPE(Collider2D, Component) {
    type.Property("isTrigger", &Collider2D::IsTrigger, &Collider2D::SetIsTrigger)
        .Property("offset", &Collider2D::Offset, &Collider2D::SetOffset)
        .Property("material", &Collider2D::Material, &Collider2D::SetMaterial)
        .Property("usedByComposite", &Collider2D::UsedByComposite, &Collider2D::SetUsedByComposite);
}

Collider2D::Collider2D() : shape(std::make_unique<physics::Shape>(*this)) {
    shape->serial = InstanceId();
    // Without a material the shape gets the default friction and a bounciness of 0, so it has a
    // valid surface from the start.
    SetMaterial(nullptr);
}

// Other shapes hold plain pointers to this one in their `ignored` lists. They must be taken out
// before the shape is freed.
Collider2D::~Collider2D() { ForgetIgnored(); }

void Collider2D::SetIsTrigger(bool value) {
    trigger = value;
    shape->SetTrigger(value);
}

void Collider2D::SetOffset(Vector2 value) {
    // The form is built around the offset, so a new offset moves the shape but needs no new form.
    if (std::exchange(offset, value) != value) Request(NewPlace);
}

void Collider2D::SetMaterial(Asset<PhysicsMaterial2D> value) {
    material = std::move(value);
    shape->SetSurface(material ? material->friction : PhysicsMaterial2D::DefaultFriction,
                      material ? material->bounciness : 0);
}

void Collider2D::SetUsedByComposite(bool value) {
    if (std::exchange(usedByComposite, value) != value) Request(NewHome);
}

Ref<Rigidbody2D> Collider2D::AttachedBody() const {
    // The remembered body counts only in play and with no new home pending; otherwise the
    // hierarchy is searched afresh. A collider out of play also accepts a body that has not been
    // created yet.
    return inPlay && !(pending & NewHome) ? body : Ref<Rigidbody2D>(FindBody(inPlay));
}

Bounds Collider2D::WorldBounds() const {
    const Vector3 position = GetTransform().Position();
    // A collider that covers nothing gives bounds of zero size at its object's position.
    if (CurrentShape().Parts().empty()) return {position, Vector3::Zero};
    const b2AABB bounds = shape->Bounds();
    return Bounds::FromMinMax({FromSolver(bounds.lowerBound), position.z}, {FromSolver(bounds.upperBound), position.z});
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!physics::IsSane(ToSolver(point))) return false;
    // The point is tested as a circle of radius 0 against each part, and one hit is enough.
    const physics::Convex dot = physics::Convex::Circle({0, 0}, 0);
    const physics::Placed probe{dot, b2Transform(ToSolver(point), b2Rot(0))};
    return std::ranges::any_of(CurrentShape().Parts(),
                               [&](const physics::Part& part) { return physics::Overlap(probe, part.InWorld()); });
}

int Collider2D::Overlap(const ContactFilter2D& filter, std::span<Ref<Collider2D>> results) const {
    return physics::Store(Simulation::Get().world.Overlapping(CurrentShape(), filter.layerMask.bits), filter, results);
}

int Collider2D::OverlapAll(const ContactFilter2D& filter, std::vector<Ref<Collider2D>>& results) const {
    const auto hits = Simulation::Get().world.Overlapping(CurrentShape(), filter.layerMask.bits);
    // There is room for every hit before the filter thins them out. The list never shrinks, so
    // entries past the returned number are not results.
    if (results.size() < hits.size()) results.resize(hits.size());
    return physics::Store(hits, filter, results);
}

bool Collider2D::Overlaps(const Collider2D& other, const ContactFilter2D& filter) const {
    return Simulation::Get().world.Overlaps(CurrentShape(), *other.shape, filter.layerMask.bits) &&
           filter.Admits(other);
}

ColliderDistance2D Collider2D::Distance(const Collider2D& other) const {
    // CurrentShape comes first in the condition, so that the refresh happens before the parts of
    // either shape are read.
    if (CurrentShape().Parts().empty() || other.shape->Parts().empty()) return {};
    const physics::Gap gap = physics::GapBetween(*shape, *other.shape);
    return {true, gap.distance, FromSolver(gap.pointA), FromSolver(gap.pointB)};
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    const physics::Pair* pair = &other != this ? physics::PairTable::Find(*shape, *other.shape) : nullptr;
    // A pair can be on record without touching, so finding one is not enough.
    return pair && pair->current != physics::Touch::None;
}

bool Collider2D::IsTouchingLayers(LayerMask layers) const {
    bool touching = false;
    physics::ForEachTouch(*shape, [&](const physics::Pair&, const Collider2D& other) {
        touching = touching || layers.Contains(other.shape->layer);
    });
    return touching;
}

int Collider2D::GetContacts(std::span<Ref<Collider2D>> results, const ContactFilter2D& filter) const {
    size_t count = 0;
    physics::ForEachTouch(*shape, [&](const physics::Pair& pair, Collider2D& other) {
        if (!filter.Admits(other)) return;
        // One admitted contact point lets the other collider through. A pair that is not solid
        // skips this test, since it has no contact points to judge by.
        if (filter.useNormalAngle && pair.current == physics::Touch::Solid) {
            const auto admitted = [&](const ContactPoint2D& point) { return filter.AdmitsNormal(point.normal); };
            const Collision2D collision = physics::CollisionOf(pair, pair.SideOf(*shape), physics::Moment::Stay);
            if (std::ranges::none_of(collision.Contacts(), admitted)) return;
        }
        // The count goes on when the span is full, so the caller learns the whole number: 5
        // matches and room for 3 write 3 and return 5.
        if (count < results.size()) results[count] = &other;
        ++count;
    });
    return static_cast<int>(count);
}

int Collider2D::GetContacts(std::span<ContactPoint2D> results, const ContactFilter2D& filter) const {
    size_t count = 0;
    physics::ForEachTouch(*shape, [&](const physics::Pair& pair, const Collider2D& other) {
        if (pair.current != physics::Touch::Solid || !filter.Admits(other)) return;
        const Collision2D collision = physics::CollisionOf(pair, pair.SideOf(*shape), physics::Moment::Stay);
        for (const ContactPoint2D& point : collision.Contacts()) {
            if (!filter.AdmitsNormal(point.normal)) continue;
            if (count < results.size()) results[count] = point;
            ++count;
        }
    });
    return static_cast<int>(count);
}

void Collider2D::SetIgnored(Collider2D& other, bool ignore) {
    // Because a repeated request stops here, each shape stands at most once in the other's list,
    // and both lists agree.
    if (&other == this || Ignores(other) == ignore) return;
    if (ignore) {
        shape->ignored.push_back(other.shape.get());
        other.shape->ignored.push_back(shape.get());
    } else {
        std::erase(shape->ignored, other.shape.get());
        std::erase(other.shape->ignored, shape.get());
    }
    shape->Refilter();
    other.shape->Refilter();
}

bool Collider2D::Ignores(const Collider2D& other) const { return shape->Ignores(*other.shape); }

void Collider2D::OnEnable() {
    // This must be set before Request, which ignores a collider that is out of play.
    inPlay = true;
    enteredAt = Simulation::Get().SyncCount();
    shape->layer = GetObject().Layer();
    Request(NewHome | NewForm);
}

void Collider2D::OnDisable() {
    // `pending` stays as it is. If the collider returns before the queue is worked off, Request
    // then does not queue it a second time; if it does not return, Refresh drops the work.
    inPlay = false;
    LeaveComposite();
    shape->Detach();
    // The anchor is stopped but kept, and Rehome starts it again when it is next needed.
    if (anchor) anchor->Stop();
    Simulation::Get().reporter.EndPairs(*shape);
}

void Collider2D::OnDeactivate() { ForgetIgnored(); }
void Collider2D::OnDestroy() { ForgetIgnored(); }
void Collider2D::OnParentChanged() { Request(NewHome); }

void Collider2D::OnLayerChanged() {
    shape->layer = GetObject().Layer();
    shape->Refilter();
}

void Collider2D::OnTransformChanged(const TransformChange&) {
    if (!inPlay) return;
    Simulation& simulation = Simulation::Get();
    if (simulation.SyncsAtOnce(enteredAt)) {
        Request(NewPlace);
    } else if (!std::exchange(awaitsSync, true)) {
        simulation.Defer(*this);
    }
}

void Collider2D::RehomeAllBelow(const SceneObject& object) {
    for (Collider2D* collider : object.GetComponentsInChildren<Collider2D>()) collider->Request(NewHome);
}

void Collider2D::Request(unsigned work) {
    if (!inPlay) return;
    // Only the first request queues the collider; later ones add their bits. A new offset and then
    // a new size leave 4 | 2 = 6 and one entry in the queue.
    if (!pending) Simulation::Get().Queue(*this);
    pending |= work;
}

void Collider2D::Refresh() {
    // The work is taken out before it is done, so a request that arrives meanwhile queues the
    // collider again and is not lost.
    const unsigned work = std::exchange(pending, 0);
    if (!inPlay) return;
    bool changed = (work & NewHome) && Rehome();
    // The place is measured against the home, so a search for a new home is followed by this even
    // if the object has not moved.
    if (work & (NewHome | NewPlace)) changed |= Place();
    if (work & NewForm) {
        shape->form.pieces.clear();
        shape->form.outlines.clear();
        BuildForm(shape->form);
        changed = true;
    }
    if (!changed) return;

    // A source of a composite is not attached to a body itself. It keeps its form and map for the
    // composite to read, and tells it that they changed.
    if (composite) {
        composite->SourceChanged();
    } else if (shape->AttachedBody()) {
        shape->Rebuild();
    } else {
        shape->Attach(body ? *body->body : *anchor);
    }
}

/// Leaves the old body or composite if there is a new one, and says whether there is.
bool Collider2D::Rehome() {
    CompositeCollider2D* newComposite = usedByComposite ? GetComponentInParent<CompositeCollider2D>() : nullptr;
    // The search can find the collider itself when it is a composite, and a composite must not
    // become its own source.
    if (newComposite == this) newComposite = nullptr;
    Rigidbody2D* newBody = FindBody(true);
    const physics::Body* home = newComposite ? nullptr : newBody ? newBody->body.get() : anchor.get();
    // On the first run without a body or composite, all the comparisons match, as null equals
    // null. The last condition is then what lets the code go on and make the anchor. After a
    // disable the shape is detached, so the comparison with `home` fails and the anchor is started
    // again.
    if (composite == newComposite && body == newBody && shape->AttachedBody() == home && (home || newComposite)) {
        return false;
    }

    LeaveComposite();
    shape->Detach();
    if (anchor) anchor->Stop();
    composite = newComposite;
    body = newBody;
    shape->SetFamily(body ? body->GetObject() : GetObject());
    if (!body && !composite) {
        if (!anchor) anchor = std::make_unique<physics::Body>(kAnchorSettings);
        anchor->Start(Simulation::Get().world, ToSolver(GetTransform().Position()), physics::AngleOf(GetTransform()));
    }
    return true;
}

/// Works out where the form lies in its body or composite, and says whether that has changed.
bool Collider2D::Place() {
    const Transform& transform = GetTransform();
    physics::Affine map;
    if (composite) {
        map = Flattened(composite->GetTransform().WorldToLocal() * transform.LocalToWorld());
    } else {
        // Only the position and angle of the frame are taken off, so the scale stays in the map.
        // With no body the anchor takes on the object's own position and angle, and plain moving
        // or turning leaves the map alone and needs no rebuild.
        const Transform& frame = body ? body->GetTransform() : transform;
        const Vector2 origin = frame.Position();
        const float angle = physics::AngleOf(frame);
        map = Flattened(transform.LocalToWorld(), origin, angle);
        if (!body && anchor->IsRunning()) {
            anchor->SetPosition(ToSolver(origin));
            anchor->SetRotation(angle);
        }
    }
    // The offset goes through the map, so scale and rotation apply to it. With a scale of 2 and an
    // origin of (3, 0), an offset of (1, 0) puts the new origin at (5, 0).
    map.origin = map(ToSolver(offset));
    // The stored map stays when the difference is slight, so small drifts are measured from the
    // last map in use and add up until they count.
    if (shape->map.IsCloseTo(map)) return false;
    shape->map = map;
    return true;
}

void Collider2D::LeaveComposite() {
    // This only requests a new merge, or nothing under manual generation. By the time the
    // composite looks for its sources, the pointer below is cleared and this collider is left out.
    if (composite) composite->SourceChanged();
    composite = nullptr;
}

void Collider2D::ForgetIgnored() {
    for (physics::Shape* other : shape->ignored) std::erase(other->ignored, shape.get());
    shape->ignored.clear();
}

Rigidbody2D* Collider2D::FindBody(bool joining) const {
    for (const SceneObject* object = &GetObject(); object; object = object->Parent()) {
        Rigidbody2D* found = object->GetComponent<Rigidbody2D>();
        if (found && !found->retired && (found->created || !joining)) return found;
    }
    return nullptr;
}

const physics::Shape& Collider2D::CurrentShape() const {
    Simulation::Get().Refresh();
    return *shape;
}

}  // namespace engine
