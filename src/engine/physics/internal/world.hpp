#pragma once

#include <box2d/b2_world.h>

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/internal/pair_table.hpp"
#include "engine/physics/internal/shape.hpp"

namespace engine::physics {

/// What a query found of one shape.
struct Hit {
    Shape* shape;
    SweepHit sweep;
};

/// The solver, the table of touching pairs and the queries. It knows nothing of objects or hooks.
class World : b2ContactFilter, b2ContactListener, b2DestructionListener {
public:
    static constexpr int kLayerCount = 32;

    World();

    b2World& Solver() { return solver; }
    /// A static body at the origin, for joints to hold on to.
    b2Body& Ground() { return *ground; }
    uint32_t StepCount() const { return stepCount; }

    bool LayersMeet(int a, int b) const { return (matrix[a] >> b & 1) != 0; }
    /// These are for the time before there are shapes. At first every layer meets every other.
    void ClearMatrix() { matrix.fill(0); }
    void LetLayersMeet(int a, int b);
    bool MayTouch(const Shape& a, const Shape& b) const;

    void Step(float seconds);
    /// Once after each step.
    void FindTriggerOverlaps();

    /// After a step: settles how each pair touches, and visits those that touch or have yet to be reported apart.
    template <typename Visitor>
    void SettlePairs(Visitor visit) {
        pairs.Sweep([&](Pair& pair) {
            // Told from the value, not from the pair just written, which the processor would wait to read back.
            const Touch touch = pair.current = TouchOf(pair);
            if (touch != Touch::None || pair.reported != Touch::None) {
                visit(pair);
            } else if (pair.solverContacts == 0) {
                PairTable::Remove(pair);
            }
        });
    }

    /// Fills in where a solid pair touches now or, if the solver no longer knows, where it met. Returns the count.
    static size_t ManifoldsOf(const Pair& pair, std::span<Manifold> result);

    /// Visits the convex parts that may reach into the bounds.
    template <typename Visitor>
    void ForEachPart(const b2AABB& bounds, Visitor visit) const {
        struct Callback : b2QueryCallback {
            explicit Callback(Visitor& visit) : visit(visit) {}
            bool ReportFixture(b2Fixture* fixture) override {
                if (const Part& part = Part::Of(*fixture); part.convex.count > 0) visit(part);
                return true;
            }
            Visitor& visit;
        } callback(visit);
        solver.QueryAABB(&callback, bounds);
    }

    // The queries give one hit a shape, nearest first. The result lasts until the next query.
    std::span<const Hit> Cast(const Placed& mover, b2Vec2 direction, float distance, uint32_t layers);
    std::span<const Hit> Overlapping(const Placed& area, uint32_t layers);
    std::span<const Hit> Overlapping(const Shape& shape, uint32_t layers);
    /// Whether `other` is among the hits of Overlapping(shape, layers).
    bool Overlaps(const Shape& shape, const Shape& other, uint32_t layers) const;

private:
    friend class Body;
    friend class Shape;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    /// Bodies that have something to do just before and after the next step.
    void Enlist(Body& body) { enlisted.push_back(&body); }
    void Withdraw(Body& body) { std::erase(enlisted, &body); }
    void RequestContactSearch();

    Touch TouchOf(Pair& pair) const {
        const bool began = std::exchange(pair.began, false);
        if (pair.overlappedAt == stepCount) return Touch::Trigger;
        if (pair.held) pair.held = StillTouch(pair);
        return pair.solverContacts > 0 || began || pair.held ? Touch::Solid : Touch::None;
    }
    bool StillTouch(const Pair& pair) const;
    void FindOverlaps(Shape& trigger);
    void DigOutBuriedBodies();
    void DigOut(const Shape& shape);

    void BeginQuery();
    void CollectOverlaps(const Placed& area, b2Vec2 center, uint32_t layers, const Shape* except);
    void Record(Shape& shape, const SweepHit& hit);
    std::span<const Hit> EndQuery();

    b2World solver{{0, 0}};
    b2Body* ground;
    std::array<uint32_t, kLayerCount> matrix;
    PairTable pairs;
    std::vector<Shape*> triggers;
    std::vector<Body*> enlisted;
    std::vector<Body*> prepared;
    std::vector<Hit> hits;
    int terrainCount = 0;
    uint32_t stepCount = 1;
    uint32_t querySerial = 0;
};

}  // namespace engine::physics
