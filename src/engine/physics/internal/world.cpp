/*
 * Runs the solver, keeps a table of touching pairs of shapes beside it, and answers casts and
 * overlap queries. During a step the solver's callbacks count contacts in each pair;
 * FindTriggerOverlaps then stamps what triggers find with the step's count, and SettlePairs reads
 * both to tell solid, trigger and no touch, so they must run in that order. The queries that
 * return hits share one list, filled by Record and sorted by EndQuery, which the next query
 * overwrites.
 */
#include "engine/physics/internal/world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <tuple>

#include "engine/physics/internal/body.hpp"

namespace engine::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Solids rest a skin apart. A trigger that lies flush with the ground must still find what stands on it.
constexpr float kSkins = 2 * b2_polygonRadius;

/// A longer cast is cut short.
constexpr float kLongestCast = 1e4f;

Shape& ShapeOf(b2Fixture* fixture) { return *Part::Of(*fixture).shape; }

b2AABB Grown(const b2AABB& bounds, float by) {
    return {bounds.lowerBound - b2Vec2(by, by), bounds.upperBound + b2Vec2(by, by)};
}

Manifold ManifoldOf(b2Contact& contact, const Pair& pair) {
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    // A pair has a fixed order, but the solver may hold the fixtures either way round, so the
    // normal is turned to point from shapes[0] to shapes[1].
    const bool flipped = &ShapeOf(contact.GetFixtureA()) != pair.shapes[0];
    Manifold manifold{{}, {}, flipped ? -world.normal : world.normal, contact.GetManifold()->pointCount};
    std::copy_n(world.points, manifold.count, manifold.points.begin());
    std::copy_n(world.separations, manifold.count, manifold.separations.begin());
    return manifold;
}

bool OnLayers(const Shape& shape, uint32_t layers) { return (layers >> shape.layer & 1) != 0; }

}  // namespace

World::World() {
    matrix.fill(~0u);
    solver.SetContactFilter(this);
    solver.SetContactListener(this);
    solver.SetDestructionListener(this);
    const b2BodyDef definition;
    ground = solver.CreateBody(&definition);
}

// Both rows are set because LayersMeet reads only one: (3, 5) sets bit 5 of row 3 and bit 3 of row
// 5. Both layers must lie within 0 to 31.
void World::LetLayersMeet(int a, int b) {
    matrix[a] |= 1u << b;
    matrix[b] |= 1u << a;
}

bool World::MayTouch(const Shape& a, const Shape& b) const {
    return LayersMeet(a.layer, b.layer) && a.family != b.family && !a.Ignores(b);
}

void World::Step(float seconds) {
    ++stepCount;
    // Bodies that enlist from here on go into the emptied list and wait for the next step, so the
    // loops below run over a list that does not grow.
    prepared.swap(enlisted);
    for (Body* body : prepared) body->Prepare(seconds);
    solver.Step(seconds, kVelocityIterations, kPositionIterations);
    for (Body* body : prepared) body->Conclude();
    prepared.clear();
    if (terrainCount > 0) DigOutBuriedBodies();
}

void World::FindTriggerOverlaps() {
    for (Shape* trigger : triggers) FindOverlaps(*trigger);
}

size_t World::ManifoldsOf(const Pair& pair, std::span<Manifold> result) {
    size_t count = 0;
    if (!pair.removed && pair.solverContacts > 0) {
        // Walks the contacts of the shape with fewer pairs. The list belongs to its whole body, so
        // contacts of other shapes have to be passed over.
        const Shape& shape = *pair.shapes[pair.shapes[0]->pairCount <= pair.shapes[1]->pairCount ? 0 : 1];
        for (b2ContactEdge* edge = shape.body->Solver()->GetContactList(); edge; edge = edge->next) {
            b2Contact& contact = *edge->contact;
            const bool ours = contact.IsTouching() &&
                              std::ranges::is_permutation(pair.shapes, std::array{&ShapeOf(contact.GetFixtureA()),
                                                                                  &ShapeOf(contact.GetFixtureB())});
            if (ours && count < result.size()) result[count++] = ManifoldOf(contact, pair);
        }
    }
    // With no live contact the recorded impact is given, so the count is at least 1 and the result
    // needs room for one.
    if (count == 0) result[count++] = pair.impact;
    return count;
}

// Sensors get no solver contacts; what triggers overlap is found by FindOverlaps.
bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() && MayTouch(ShapeOf(a), ShapeOf(b));
}

void World::BeginContact(b2Contact* contact) {
    Pair& pair = pairs.FindOrAdd(ShapeOf(contact->GetFixtureA()), ShapeOf(contact->GetFixtureB()));
    pair.held = false;
    // Two shapes may have several contacts, and the impact is taken from the first. The mark stays
    // until TouchOf clears it, so a touch that begins and ends within one step is still reported,
    // and a second beginning keeps the first impact.
    if (pair.solverContacts++ > 0 || std::exchange(pair.began, true)) return;
    pair.impact = ManifoldOf(*contact, pair);
    pair.impactVelocity = pair.shapes[1]->body->Velocity() - pair.shapes[0]->body->Velocity();
}

void World::EndContact(b2Contact* contact) {
    Pair& pair = *PairTable::Find(ShapeOf(contact->GetFixtureA()), ShapeOf(contact->GetFixtureB()));
    // A contact that ends during a step has parted. One that ends outside a step may only have
    // lost its fixture to a change, so the pair is held until StillTouch has judged it.
    if (--pair.solverContacts == 0 && !solver.IsLocked()) pair.held = true;
}

void World::SayGoodbye(b2Joint* joint) { JointSlot::Forget(*joint); }

void World::RequestContactSearch() {
    // The library looks for new contacts before a step only if a fixture was made or a body was placed.
    ground->SetTransform({0, 0}, 0);
}

bool World::StillTouch(const Pair& pair) const {
    const auto& [a, b] = pair.shapes;
    if (a->trigger || b->trigger || a->parts.empty() || b->parts.empty() || !MayTouch(*a, *b)) return false;
    if (!a->body->IsRestless() && !b->body->IsRestless()) return true;

    const Shape& smaller = a->parts.size() <= b->parts.size() ? *a : *b;
    bool touch = false;
    ForEachPart(Grown(smaller.Bounds(), kSkins), [&](const Part& other) {
        if (other.shape != &pair.Other(smaller)) return;
        for (const Part& part : smaller.Parts()) touch = touch || Overlap(part.InWorld(), other.InWorld(), kSkins);
    });
    return touch;
}

void World::FindOverlaps(Shape& trigger) {
    for (const Part& part : trigger.Parts()) {
        const Placed area = part.InWorld();
        const b2AABB reach = Grown(part.convex.BoundsAt(area.pose), kSkins);
        ForEachPart(reach, [&](const Part& other) {
            // The search goes by bounds grown to allow for motion. The fixture's own are grown by the solver's skin
            // beyond the rounding, far more than the nearest points can be off, so what they keep apart cannot overlap.
            if (!b2TestOverlap(reach, other.fixture->GetAABB(0)) || !MayTouch(trigger, *other.shape)) return;
            // Looked up before the exact test, so that a pair already found in this step, by
            // another part or from the other trigger's side, is not tested again. A new pair is
            // added only on a real overlap.
            Pair* pair = PairTable::Find(trigger, *other.shape);
            if ((pair && pair->overlappedAt == stepCount) || !Overlap(area, other.InWorld(), kSkins)) return;
            if (!pair) pair = &pairs.Add(trigger, *other.shape);
            pair->overlappedAt = stepCount;
            pair->held = false;
        });
    }
}

void World::DigOutBuriedBodies() {
    // The solver knows only the border of terrain, so what is put or squeezed behind it would be lost in there.
    // That is rare, so the bodies take turns to be checked.
    constexpr uint32_t kTurns = 4;
    for (b2Body* next = solver.GetBodyList(); next; next = next->GetNext()) {
        // The type is tested before the user data is read: the ground body is static and carries
        // no Body.
        if (next->GetType() != b2_dynamicBody || !next->IsAwake()) continue;
        const Body& body = *reinterpret_cast<Body*>(next->GetUserData().pointer);
        for (const Shape* shape : body.shapes) {
            // A shape's turn comes every fourth step: serial 6 is checked at step 10, as 16
            // divides by 4, and next at step 14.
            if ((shape->serial + stepCount) % kTurns == 0 && !shape->trigger && !shape->parts.empty()) DigOut(*shape);
        }
    }
}

void World::DigOut(const Shape& shape) {
    const b2Vec2 center = shape.parts.front().convex.BoundsAt(shape.body->Solver()->GetTransform()).GetCenter();
    const Shape* terrain = nullptr;
    ForEachPart({center, center}, [&](const Part& part) {
        if (part.shape->IsTerrain() && part.fixture->TestPoint(center) && MayTouch(shape, *part.shape)) {
            terrain = part.shape;
        }
    });
    if (!terrain) return;

    // Once the centre is outside, the border does the rest.
    const b2Transform& pose = terrain->body->Solver()->GetTransform();
    // The border is in the terrain's own space, so the centre is mapped in and the nearest point
    // back out.
    b2Vec2 outwards = b2Mul(pose, NearestOn(terrain->border, b2MulT(pose, center))) - center;
    const float depth = outwards.Normalize();
    Body& body = *shape.body;
    body.SetPosition(body.Position() + (depth + kSkins) * outwards);
    // Only speed into the terrain is removed: with outwards (0, 1), velocity (3, -5) becomes (3,
    // 0), while (3, 5) stays.
    body.SetVelocity(body.Velocity() - std::min(b2Dot(body.Velocity(), outwards), 0.0f) * outwards);
}

std::span<const Hit> World::Cast(const Placed& mover, b2Vec2 direction, float distance, uint32_t layers) {
    BeginQuery();
    // The distance test is written so that NaN fails it too. Infinity passes and is cut short
    // below.
    if (!direction.IsValid() || !(distance >= 0) || !IsSane(mover.pose.p)) return {};
    // A zero direction cannot be normalized, so the cast becomes a test at the start.
    distance = direction.Normalize() > 0 ? std::min(distance, kLongestCast) : 0;

    const b2AABB start = mover.shape.BoundsAt(mover.pose);
    b2AABB swept;
    swept.Combine(start, {start.lowerBound + distance * direction, start.upperBound + distance * direction});
    const b2Vec2 across = direction.Skew();
    ForEachPart(swept, [&](const Part& part) {
        if (!OnLayers(*part.shape, layers)) return;
        // Most of the box around a slanting cast is far from its path.
        const b2AABB& bounds = part.fixture->GetAABB(0);
        // The half widths of both boxes as seen across the path. For direction (0.6, 0.8), extents
        // (1, 1) and a point as mover it is 0.8 + 0.6 = 1.4, and a box whose centre lies farther
        // off than that plus the skins is skipped.
        const float reach = b2Dot(b2Abs(across), bounds.GetExtents() + start.GetExtents());
        if (std::abs(b2Dot(across, bounds.GetCenter() - start.GetCenter())) > reach + kSkins) return;
        if (const auto hit = Sweep(mover, direction, distance, part.InWorld())) Record(*part.shape, *hit);
    });
    return EndQuery();
}

std::span<const Hit> World::Overlapping(const Placed& area, uint32_t layers) {
    BeginQuery();
    if (IsSane(area.pose.p)) CollectOverlaps(area, area.pose.p, layers, nullptr);
    return EndQuery();
}

std::span<const Hit> World::Overlapping(const Shape& shape, uint32_t layers) {
    BeginQuery();
    if (shape.parts.empty()) return {};
    const b2Vec2 center = shape.Bounds().GetCenter();
    for (const Part& part : shape.Parts()) CollectOverlaps(part.InWorld(), center, layers, &shape);
    return EndQuery();
}

bool World::Overlaps(const Shape& shape, const Shape& other, uint32_t layers) const {
    // What overlaps a part reaches into its bounds, which the search for candidates covers.
    if (&other == &shape || !OnLayers(other, layers)) return false;
    return std::ranges::any_of(shape.Parts(), [&](const Part& part) {
        return std::ranges::any_of(other.parts, [&](const Part& theirs) {
            return theirs.convex.count > 0 && Overlap(part.InWorld(), theirs.InWorld());
        });
    });
}

void World::BeginQuery() {
    // A new serial makes the query marks on all shapes stale without visiting them.
    ++querySerial;
    hits.clear();
}

void World::CollectOverlaps(const Placed& area, b2Vec2 center, uint32_t layers, const Shape* except) {
    const Convex point = Convex::Circle(center, 0);
    ForEachPart(area.shape.BoundsAt(area.pose), [&](const Part& part) {
        if (part.shape == except || !OnLayers(*part.shape, layers) || !Overlap(area, part.InWorld())) return;
        const Gap gap = GapBetween({point, b2Transform({0, 0}, b2Rot(0))}, part.InWorld());
        // The distance runs from the centre to the part, and is 0 when the centre lies inside it.
        Record(*part.shape, {gap.pointB, -gap.normal, std::max(gap.distance, 0.0f)});
    });
}

void World::Record(Shape& shape, const SweepHit& hit) {
    // The first hit on a shape in this query claims a place in the list, and later ones replace it
    // only if nearer. The index holds only until EndQuery sorts.
    if (std::exchange(shape.querySerial, querySerial) != querySerial) {
        shape.queryIndex = hits.size();
        hits.push_back({&shape, hit});
    } else if (hit.distance < hits[shape.queryIndex].sweep.distance) {
        hits[shape.queryIndex].sweep = hit;
    }
}

std::span<const Hit> World::EndQuery() {
    // Equal distances are ordered by serial, so the result does not depend on the order in which
    // the search came upon the shapes.
    std::ranges::sort(hits, {}, [](const Hit& hit) { return std::tuple(hit.sweep.distance, hit.shape->serial); });
    return hits;
}

}  // namespace engine::physics
