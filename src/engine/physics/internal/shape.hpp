#pragma once

#include <box2d/b2_fixture.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/internal/outlines.hpp"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace engine::physics {

class Body;
class Shape;
struct Pair;

/// What a collider covers, in its own space.
struct Form {
    /// Makes it what clean outlines enclose.
    void Fill(Outlines clean) {
        outlines = std::move(clean);
        AppendPieces(outlines, pieces);
    }

    std::vector<Convex> pieces;
    /// The border of the pieces, where there are several and they fill it.
    Outlines outlines;
};

/// One fixture of a shape: a convex piece in its body's space, or (with no vertices) a loop of its border.
struct Part {
    static const Part& Of(b2Fixture& fixture) { return *reinterpret_cast<const Part*>(fixture.GetUserData().pointer); }
    Placed InWorld() const { return {convex, fixture->GetBody()->GetTransform()}; }

    Shape* shape;
    b2Fixture* fixture;
    Convex convex;
};

/// The solver's side of a collider.
///
/// Queries and triggers see its convex pieces. The solver sees the same pieces, except for terrain (several pieces,
/// solid, on a body that is not dynamic): there it sees only the border, which has no seams to catch on.
class Shape {
public:
    explicit Shape(Collider2D& collider) : collider(collider) {}
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    void Attach(Body& body);
    void Detach();
    Body* AttachedBody() const { return body; }

    /// Makes the fixtures match `form`, `map` and the trigger flag, keeping them and their contacts where it can.
    void Rebuild();
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    void SetSurface(float friction, float bounciness);
    /// To be called when the answer of World::MayTouch may have changed for this shape.
    void Refilter();
    bool Ignores(const Shape& other) const;

    /// The convex parts. There are none while the body is not running.
    std::span<const Part> Parts() const { return {parts.data(), parts.size() - loopCount}; }
    bool IsTerrain() const { return loopCount > 0; }
    /// The border of terrain, in its body's space.
    const Outlines& Border() const { return border; }
    /// In the world. There must be parts.
    b2AABB Bounds() const;

    // Up to `form`, what the sweep over the pairs and the search for trigger overlaps read, on one or two lines; the
    // sweep reads only the first two, which share a line.
    /// The object of its body, or its own if it has none. Shapes of one family never touch each other.
    const SceneObject* family = nullptr;
    /// Whether `family` is the collider's own object, as it is for most, so that the contact report need not read
    /// the collider to tell.
    bool familyIsOwn = false;
    void SetFamily(const SceneObject& object);
    int layer = 0;
    Collider2D& collider;
    /// The head and the length of the list that PairTable keeps for it.
    Pair* firstPair = nullptr;
    int pairCount = 0;
    /// Breaks ties in the order of results.
    uint32_t serial = 0;
    std::vector<Shape*> ignored;

    Form form;
    /// From the collider's space to its body's.
    Affine map;

private:
    friend class Body;
    friend class World;

    void Build();
    void Dismantle();
    bool WantsBorder() const;
    bool Reshape();
    void AddFixture(const Convex& convex, const b2Shape& geometry, bool sensor);
    void SetListedAsTrigger(bool listed);

    Body* body = nullptr;
    std::vector<Part> parts;
    size_t loopCount = 0;
    Outlines border;
    float friction = 0;
    float bounciness = 0;
    bool trigger = false;
    bool listedAsTrigger = false;
    /// Where the running query keeps this shape's hit.
    uint32_t querySerial = 0;
    size_t queryIndex = 0;
};

/// The smallest gap between two shapes that both have parts.
Gap GapBetween(const Shape& a, const Shape& b);

}  // namespace engine::physics
