/*
 * Turns a collider's form into fixtures on its body and keeps them in step with later changes.
 * Attach, Rebuild and SetTrigger lead to Build, which first lets Reshape alter the fixtures in
 * place and otherwise dismantles them and makes new ones. For terrain the pieces become sensors
 * and loops along the border do the colliding. Bookkeeping in the world, the terrain count and the
 * list of triggers, changes along with the fixtures.
 */
#include "engine/physics/internal/shape.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/internal/body.hpp"
#include "engine/physics/internal/world.hpp"

namespace engine::physics {
namespace {

void CopyTo(const Convex& piece, b2CircleShape& circle) {
    circle.m_p = piece.vertices[0];
    circle.m_radius = piece.radius;
}

}  // namespace

void Shape::SetFamily(const SceneObject& object) {
    family = &object;
    familyIsOwn = &object == &collider.GetObject();
}

void Shape::Attach(Body& newBody) {
    Detach();
    body = &newBody;
    body->shapes.push_back(this);
    Rebuild();
}

void Shape::Detach() {
    if (!body) return;
    Dismantle();
    std::erase(body->shapes, this);
    // By now the shape is off the body's list and `body` is null, so the mass update runs on a
    // body that no longer has it.
    std::exchange(body, nullptr)->UpdateMass();
}

// On a body that is not running this builds nothing, so Attach then only joins the body's list.
void Shape::Rebuild() {
    if (!body || !body->IsRunning()) return;
    Build();
    if (!trigger) body->UpdateMass();
}

void Shape::SetTrigger(bool value) {
    // The flag is stored even when there is nothing to build yet, so that a later Build picks it
    // up.
    if (std::exchange(trigger, value) == value || !body || !body->IsRunning()) return;
    Build();
    Refilter();
    body->UpdateMass();
}

void Shape::SetSurface(float newFriction, float newBounciness) {
    // A negative value, or one that fails IsSane, becomes 0: a friction of -0.5 is stored as 0.
    friction = IsSane(newFriction) ? b2Max(newFriction, 0.0f) : 0;
    bounciness = IsSane(newBounciness) ? b2Max(newBounciness, 0.0f) : 0;
    if (parts.empty()) return;
    for (const Part& part : parts) {
        part.fixture->SetFriction(friction);
        part.fixture->SetRestitution(bounciness);
    }
    // Box2D mixes friction and restitution into a contact when it is created, so contacts that
    // already exist would keep the old values without this reset.
    for (b2ContactEdge* edge = body->Solver()->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
    body->Disturb();
}

void Shape::Refilter() {
    if (parts.empty()) return;
    for (const Part& part : parts) part.fixture->Refilter();
    body->world->RequestContactSearch();
    body->Disturb();
}

bool Shape::Ignores(const Shape& other) const {
    // Searches the shorter of the two lists, which relies on both shapes listing each other. With
    // equal sizes it does not swap, so the call cannot bounce back and forth.
    if (other.ignored.size() < ignored.size()) return other.Ignores(*this);
    return !ignored.empty() && std::ranges::find(ignored, &other) != ignored.end();
}

b2AABB Shape::Bounds() const {
    const b2Transform& pose = body->Solver()->GetTransform();
    b2AABB bounds = parts.front().convex.BoundsAt(pose);
    for (const Part& part : Parts().subspan(1)) bounds.Combine(part.convex.BoundsAt(pose));
    return bounds;
}

void Shape::Build() {
    b2Body& solver = *body->Solver();
    if (Reshape()) {
        // Setting the pose again is how the library is made to measure its fixtures anew.
        solver.SetTransform(solver.GetPosition(), solver.GetAngle());
    } else {
        Dismantle();
        const bool terrain = WantsBorder();
        // A Box2D chain collides on one side only, so the winding has to survive a map that
        // mirrors.
        if (terrain) AppendMapped(form.outlines, map, border);
        parts.reserve(form.pieces.size() + border.size());  // the fixtures point into it
        for (const Convex& piece : form.pieces) {
            const Convex convex = Mapped(piece, map);
            if (convex.IsRound()) {
                b2CircleShape circle;
                CopyTo(convex, circle);
                AddFixture(convex, circle, trigger || terrain);
            } else {
                b2PolygonShape polygon;
                CopyTo(convex, polygon);
                AddFixture(convex, polygon, trigger || terrain);
            }
        }
        // Loops must follow the pieces, because Parts() cuts the last `loopCount` entries: with 4
        // pieces and 1 loop there are 5 parts, and it shows the first 4.
        for (const Outline& outline : border) {
            const Outline welded = Welded(outline);
            if (welded.empty()) continue;
            b2ChainShape loop;
            loop.CreateLoop(welded.data(), static_cast<int>(welded.size()));
            AddFixture(Convex(), loop, false);
            ++loopCount;
        }
        if (IsTerrain()) ++body->world->terrainCount;
    }
    SetListedAsTrigger(trigger);
    if (!trigger) body->Disturb();
}

void Shape::Dismantle() {
    if (!body->IsRunning()) return;
    // The library recomputes the mass for every fixture it destroys, and shifts the velocity along with the centre.
    const b2Vec2 velocity = body->Velocity();
    const bool hadParts = !parts.empty();
    for (const Part& part : parts) body->Solver()->DestroyFixture(part.fixture);
    // Has to come before `loopCount` is reset, since IsTerrain() reads it; otherwise the world's
    // count would never go down.
    if (IsTerrain()) --body->world->terrainCount;
    parts.clear();
    border.clear();
    loopCount = 0;
    SetListedAsTrigger(false);
    if (hadParts) body->UpdateMass();
    body->SetVelocity(velocity);
}

// A single piece has no inner seams, so it stays solid itself even on a body that is not dynamic.
bool Shape::WantsBorder() const {
    return !trigger && !body->IsDynamic() && form.pieces.size() > 1 && !form.outlines.empty();
}

// May return false after it has already altered some parts; Build then replaces them all.
bool Shape::Reshape() {
    if (IsTerrain() || WantsBorder() || parts.size() != form.pieces.size()) return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        Part& part = parts[i];
        // The casts below rely on this: a fixture keeps the type of geometry it was created with,
        // so a circle cannot become a polygon in place.
        if (part.convex.IsRound() != form.pieces[i].IsRound()) return false;
        const Convex convex = Mapped(form.pieces[i], map);
        // A contact names the vertices it rests on by number.
        if (convex.count != part.convex.count && !trigger) return false;
        part.convex = convex;
        if (convex.IsRound()) {
            CopyTo(convex, *static_cast<b2CircleShape*>(part.fixture->GetShape()));
        } else {
            CopyTo(convex, *static_cast<b2PolygonShape*>(part.fixture->GetShape()));
        }
        part.fixture->SetSensor(trigger);
    }
    return true;
}

void Shape::AddFixture(const Convex& convex, const b2Shape& geometry, bool sensor) {
    Part& part = parts.emplace_back(Part{this, nullptr, convex});
    b2FixtureDef definition;
    definition.shape = &geometry;
    definition.friction = friction;
    definition.restitution = bounciness;
    definition.isSensor = sensor;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&part);
    // Box2D clones the geometry here, so the caller's local shape may go out of scope.
    part.fixture = body->Solver()->CreateFixture(&definition);
}

void Shape::SetListedAsTrigger(bool listed) {
    // Repeating the current value does nothing, which keeps the shape from entering the list
    // twice.
    if (std::exchange(listedAsTrigger, listed) == listed) return;
    if (listed) {
        body->world->triggers.push_back(this);
    } else {
        std::erase(body->world->triggers, this);
    }
}

// On a tie the first pair of parts found wins. Without parts on either side the distance stays
// b2_maxFloat.
Gap GapBetween(const Shape& a, const Shape& b) {
    Gap least{{0, 0}, {0, 0}, {0, 1}, b2_maxFloat};
    for (const Part& partA : a.Parts()) {
        for (const Part& partB : b.Parts()) {
            const Gap gap = GapBetween(partA.InWorld(), partB.InWorld());
            if (gap.distance < least.distance) least = gap;
        }
    }
    return least;
}

}  // namespace engine::physics
