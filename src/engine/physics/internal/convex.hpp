#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include <array>
#include <optional>
#include <span>

class b2PolygonShape;
class b2Shape;

namespace engine::physics {

/// Coordinates beyond this are refused: single precision has nothing left for the solver out there.
constexpr float kWorldExtent = 1e6f;

/// Whether a number can be handed to the solver.
inline bool IsSane(float value) { return value >= -kWorldExtent && value <= kWorldExtent; }
inline bool IsSane(b2Vec2 value) { return IsSane(value.x) && IsSane(value.y); }

/// A 2D linear map and a translation. It may mirror, shear or collapse.
struct Affine {
    b2Vec2 x{1, 0};
    b2Vec2 y{0, 1};
    b2Vec2 origin{0, 0};

    b2Vec2 operator()(b2Vec2 point) const { return point.x * x + point.y * y + origin; }
    /// Equal but for the rounding that a move through the world leaves.
    bool IsCloseTo(const Affine& other) const;
};

/// A convex polygon, anticlockwise, grown by a radius. With one vertex it is a circle or a point.
struct Convex {
    static Convex Circle(b2Vec2 center, float radius);
    static Convex Box(b2Vec2 center, b2Vec2 size, float radius = 0);
    static Convex Polygon(std::span<const b2Vec2> points);

    bool IsRound() const { return count == 1; }
    std::span<const b2Vec2> Vertices() const { return {vertices.data(), static_cast<size_t>(count)}; }
    b2AABB BoundsAt(const b2Transform& pose) const;

    std::array<b2Vec2, b2_maxPolygonVertices> vertices;
    int count = 0;
    float radius = 0;
};

/// Maps a piece into a form the solver accepts, whatever the map does to it: a mirrored polygon is wound again, a
/// collapsed one becomes a sliver or a speck. A circle takes the larger scale; a polygon's rounding is not scaled.
Convex Mapped(const Convex& piece, const Affine& map);

/// Fills in a solver polygon from a result of Mapped.
void CopyTo(const Convex& piece, b2PolygonShape& polygon);

/// The area of a piece with its first and second moments about the origin.
struct Moments {
    Moments& operator+=(const Moments& other);

    float area = 0;
    b2Vec2 first{0, 0};
    float second = 0;
};
Moments MomentsOf(const Convex& piece);

/// A piece at a place in the world.
struct Placed {
    const Convex& shape;
    b2Transform pose;
};

/// The nearest points of two pieces. The distance is negative when they overlap; the normal points from A to B.
struct Gap {
    b2Vec2 pointA;
    b2Vec2 pointB;
    b2Vec2 normal;
    float distance;
};
Gap GapBetween(const Placed& a, const Placed& b);

/// Whether the two come within `margin` of each other.
bool Overlap(const Placed& a, const Placed& b, float margin = 0);

struct SweepHit {
    b2Vec2 point;
    b2Vec2 normal;
    float distance;
};

/// Moves `mover` along a unit direction until it meets `target`. An overlap at the start is a hit at distance 0.
std::optional<SweepHit> Sweep(const Placed& mover, b2Vec2 direction, float maxDistance, const Placed& target);

}  // namespace engine::physics
