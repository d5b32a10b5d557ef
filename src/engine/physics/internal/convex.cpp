#include "engine/physics/internal/convex.hpp"

#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

/// Half the thickness that a collapsed piece is given.
constexpr float kSpeck = 0.001f;
/// Cores nearer than this give no usable direction.
constexpr float kTouching = 2e-4f;
/// The room that an overlap found without the nearest points must have to spare, beyond any rounding of theirs.
constexpr float kDeepInside = 0.01f;
/// How far beside, behind or beyond a sweep's way a piece must lie to be missed with no search, beyond any rounding.
constexpr float kClearOfWay = 0.01f;

b2Vec2 Normalized(b2Vec2 vector) {
    vector.Normalize();
    return vector;
}

b2Vec2 EdgeNormal(const Convex& piece, int edge) {
    const b2Vec2 along = piece.vertices[(edge + 1) % piece.count] - piece.vertices[edge];
    return Normalized(b2Cross(along, 1.0f));
}

float TwiceArea(const Convex& piece) {
    float sum = 0;
    for (int i = 1; i + 1 < piece.count; ++i) {
        sum += b2Cross(piece.vertices[i] - piece.vertices[0], piece.vertices[i + 1] - piece.vertices[0]);
    }
    return sum;
}

b2Vec2 FarthestVertex(const Convex& piece, b2Vec2 from) {
    return std::ranges::max(piece.Vertices(), {}, [&](b2Vec2 vertex) { return b2DistanceSquared(vertex, from); });
}

Convex Sliver(b2Vec2 start, b2Vec2 end) {
    const b2Vec2 along = kSpeck * (b2Distance(start, end) > kSpeck ? Normalized(end - start) : b2Vec2(1, 0));
    const b2Vec2 across = along.Skew();
    if (b2Distance(start, end) <= kSpeck) end = start;
    const std::array corners{start - along - across, end + along - across, end + along + across,
                             start - along + across};
    return Convex::Polygon(corners);
}

/// Where a placed piece begins and ends along a unit axis, its rounding included.
b2Vec2 SpanAlong(const Placed& piece, b2Vec2 axis) {
    const b2Vec2 local = b2MulT(piece.pose.q, axis);
    const float origin = b2Dot(axis, piece.pose.p);
    float low = b2Dot(local, piece.shape.vertices[0]), high = low;
    for (int i = 1; i < piece.shape.count; ++i) {
        const float along = b2Dot(local, piece.shape.vertices[i]);
        low = std::min(low, along);
        high = std::max(high, along);
    }
    return {origin + low - piece.shape.radius, origin + high + piece.shape.radius};
}

/// Whether the target lies wholly beside the way that the mover sweeps, or behind or beyond it, so that they never
/// come near.
bool ClearOfWay(const Placed& mover, b2Vec2 direction, float maxDistance, const Placed& target) {
    const b2Vec2 across = direction.Skew();
    const b2Vec2 moverAcross = SpanAlong(mover, across), targetAcross = SpanAlong(target, across);
    if (targetAcross.x > moverAcross.y + kClearOfWay || targetAcross.y < moverAcross.x - kClearOfWay) return true;
    const b2Vec2 moverAlong = SpanAlong(mover, direction), targetAlong = SpanAlong(target, direction);
    return targetAlong.x > moverAlong.y + maxDistance + kClearOfWay || targetAlong.y < moverAlong.x - kClearOfWay;
}

/// The nearest points of the two polygons, without their radii.
b2DistanceOutput CoreDistance(const Placed& a, const Placed& b) {
    b2DistanceInput input;
    input.proxyA.Set(a.shape.vertices.data(), a.shape.count, 0);
    input.proxyB.Set(b.shape.vertices.data(), b.shape.count, 0);
    input.transformA = a.pose;
    input.transformB = b.pose;
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

/// The face of `a` that `b` reaches least far behind, as a gap between the cores.
Gap ShallowestFace(const Placed& a, const Placed& b) {
    Gap best{{0, 0}, {0, 0}, {0, 1}, -b2_maxFloat};
    for (int edge = 0; edge < a.shape.count && !a.shape.IsRound(); ++edge) {
        const b2Vec2 normal = b2Mul(a.pose.q, EdgeNormal(a.shape, edge));
        const b2Vec2 onFace = b2Mul(a.pose, a.shape.vertices[edge]);
        const auto height = [&](b2Vec2 vertex) { return b2Dot(b2Mul(b.pose, vertex) - onFace, normal); };
        const b2Vec2 deepest = std::ranges::min(b.shape.Vertices(), {}, height);
        const float distance = height(deepest);
        if (distance > best.distance) {
            const b2Vec2 point = b2Mul(b.pose, deepest);
            best = {point - distance * normal, point, normal, distance};
        }
    }
    return best;
}

/// From the cores' nearest points, which `CoreDistance` gives for these two as they stand.
Gap CoreGap(const Placed& a, const Placed& b, const b2DistanceOutput& cores) {
    if (cores.distance > kTouching) {
        return {cores.pointA, cores.pointB, Normalized(cores.pointB - cores.pointA), cores.distance};
    }
    if (a.shape.IsRound() && b.shape.IsRound()) return {cores.pointA, cores.pointB, {0, 1}, cores.distance};
    const Gap fromA = ShallowestFace(a, b);
    const Gap fromB = ShallowestFace(b, a);
    return fromA.distance >= fromB.distance ? fromA : Gap{fromB.pointB, fromB.pointA, -fromB.normal, fromB.distance};
}

Gap CoreGap(const Placed& a, const Placed& b) { return CoreGap(a, b, CoreDistance(a, b)); }

/// The gap between the rounded pieces, from the one between their cores.
Gap Grown(Gap gap, const Placed& a, const Placed& b) {
    gap.pointA += a.shape.radius * gap.normal;
    gap.pointB -= b.shape.radius * gap.normal;
    gap.distance -= a.shape.radius + b.shape.radius;
    return gap;
}

bool Overlap(const Placed& a, const Placed& b, float margin, const b2DistanceOutput& cores) {
    return cores.distance <= a.shape.radius + b.shape.radius + margin + 10 * b2_epsilon;
}

/// Whether the first corner of `b`'s core lies a hundredth or more inside `a`'s core, where `a` is a polygon: a large
/// area holds most of what it overlaps so.
bool CornerDeepInside(const Placed& a, const Placed& b) {
    if (a.shape.count < 3) return false;
    const b2Vec2 corner = b2MulT(a.pose, b2Mul(b.pose, b.shape.vertices[0]));
    for (int i = 0; i < a.shape.count; ++i) {
        const b2Vec2 from = a.shape.vertices[i];
        const b2Vec2 along = a.shape.vertices[(i + 1) % a.shape.count] - from;
        // Anticlockwise, so the inside lies to the left of each edge.
        if (!(b2Cross(along, corner - from) > kDeepInside * along.Length())) return false;
    }
    return true;
}

}  // namespace

bool Affine::IsCloseTo(const Affine& other) const {
    constexpr float kLinear = 1e-5f;
    constexpr float kShift = 5e-4f;
    return b2Distance(x, other.x) <= kLinear && b2Distance(y, other.y) <= kLinear &&
           b2Distance(origin, other.origin) <= kShift;
}

Convex Convex::Circle(b2Vec2 center, float radius) {
    Convex circle;
    circle.vertices[0] = center;
    circle.count = 1;
    circle.radius = radius;
    return circle;
}

Convex Convex::Box(b2Vec2 center, b2Vec2 size, float radius) {
    const b2Vec2 half = 0.5f * b2Abs(size);
    const b2Vec2 otherHalf(half.x, -half.y);
    Convex box = Polygon(std::array{center - half, center + otherHalf, center + half, center - otherHalf});
    box.radius = radius;
    return box;
}

Convex Convex::Polygon(std::span<const b2Vec2> points) {
    Convex polygon;
    polygon.count = static_cast<int>(points.size());
    std::ranges::copy(points, polygon.vertices.begin());
    return polygon;
}

b2AABB Convex::BoundsAt(const b2Transform& pose) const {
    b2Vec2 lower = b2Mul(pose, vertices[0]);
    b2Vec2 upper = lower;
    for (int i = 1; i < count; ++i) {
        const b2Vec2 vertex = b2Mul(pose, vertices[i]);
        lower = b2Min(lower, vertex);
        upper = b2Max(upper, vertex);
    }
    return {lower - b2Vec2(radius, radius), upper + b2Vec2(radius, radius)};
}

Convex Mapped(const Convex& piece, const Affine& map) {
    const auto place = [&](b2Vec2 vertex) {
        const b2Vec2 point = map(vertex);
        return IsSane(point) ? point : b2Vec2(0, 0);
    };
    if (piece.IsRound()) {
        const float radius = piece.radius * std::max(map.x.Length(), map.y.Length());
        return Convex::Circle(place(piece.vertices[0]), IsSane(radius) ? std::max(radius, kSpeck) : kSpeck);
    }

    Convex result;
    for (const b2Vec2 vertex : piece.Vertices()) {
        const b2Vec2 point = place(vertex);
        if (result.count == 0 || b2Distance(point, result.vertices[result.count - 1]) > kSpeck) {
            result.vertices[result.count++] = point;
        }
    }
    if (result.count > 1 && b2Distance(result.vertices[0], result.vertices[result.count - 1]) <= kSpeck) --result.count;

    const b2Vec2 start = FarthestVertex(result, result.vertices[0]);
    const b2Vec2 end = FarthestVertex(result, start);
    const float twiceArea = TwiceArea(result);
    if (std::abs(twiceArea) <= kSpeck * b2Distance(start, end)) {
        result = Sliver(start, end);
    } else if (twiceArea < 0) {
        std::reverse(result.vertices.begin(), result.vertices.begin() + result.count);
    }
    result.radius = IsSane(piece.radius) ? std::max(piece.radius, 0.0f) : 0;
    return result;
}

void CopyTo(const Convex& piece, b2PolygonShape& polygon) {
    // The library's own Set would weld small polygons away and abort on what is left.
    polygon.m_count = piece.count;
    polygon.m_radius = piece.radius + b2_polygonRadius;
    polygon.m_centroid.SetZero();
    for (int i = 0; i < piece.count; ++i) {
        polygon.m_vertices[i] = piece.vertices[i];
        polygon.m_normals[i] = EdgeNormal(piece, i);
        polygon.m_centroid += (1.0f / static_cast<float>(piece.count)) * piece.vertices[i];
    }
}

Moments& Moments::operator+=(const Moments& other) {
    area += other.area;
    first += other.first;
    second += other.second;
    return *this;
}

Moments MomentsOf(const Convex& piece) {
    if (piece.IsRound()) {
        const float area = b2_pi * piece.radius * piece.radius;
        const b2Vec2 center = piece.vertices[0];
        return {area, area * center, area * (0.5f * piece.radius * piece.radius + center.LengthSquared())};
    }
    Moments sum;
    const b2Vec2 a = piece.vertices[0];
    for (int i = 1; i + 1 < piece.count; ++i) {
        const b2Vec2 b = piece.vertices[i];
        const b2Vec2 c = piece.vertices[i + 1];
        const float area = 0.5f * b2Cross(b - a, c - a);
        const b2Vec2 center = (1.0f / 3) * (a + b + c);
        const float spread = (b2DistanceSquared(a, b) + b2DistanceSquared(b, c) + b2DistanceSquared(c, a)) / 36;
        sum += {area, area * center, area * (spread + center.LengthSquared())};
    }
    // The rounding is taken as a thin rim, which is near enough for how a body turns.
    sum.second += sum.area * piece.radius * piece.radius;
    return sum;
}

Gap GapBetween(const Placed& a, const Placed& b) { return Grown(CoreGap(a, b), a, b); }

bool Overlap(const Placed& a, const Placed& b, float margin) {
    // Two points of the cores, their first corners, that lie well within reach of each other, or a corner deep inside
    // the other's core, settle it at a tenth of the cost of the nearest points. They may settle it only with room to
    // spare: the nearest points of two bare cores that overlap come out a few millionths apart, not always 0.
    const float reach = a.shape.radius + b.shape.radius + margin - kDeepInside;
    if (reach > 0) {
        const b2Vec2 cornerA = b2Mul(a.pose, a.shape.vertices[0]), cornerB = b2Mul(b.pose, b.shape.vertices[0]);
        if (b2DistanceSquared(cornerA, cornerB) < reach * reach) return true;
        if (CornerDeepInside(a, b) || CornerDeepInside(b, a)) return true;
    }
    return Overlap(a, b, margin, CoreDistance(a, b));
}

std::optional<SweepHit> Sweep(const Placed& mover, b2Vec2 direction, float maxDistance, const Placed& target) {
    // What lies apart along an axis stays apart as the mover goes, so the search below could never meet it.
    if (ClearOfWay(mover, direction, maxDistance, target)) return std::nullopt;
    // The test for an overlap at the start finds the cores' nearest points, which are also the first round's.
    const b2DistanceOutput start = CoreDistance(mover, target);
    if (Overlap(mover, target, 0, start)) return SweepHit{mover.pose.p, -direction, 0};

    // The gap is a convex function of the way travelled, so following its slope never oversteps the first contact.
    constexpr int kMaxRounds = 24;
    Placed moved = mover;
    float travelled = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        const Gap gap = Grown(round == 0 ? CoreGap(moved, target, start) : CoreGap(moved, target), moved, target);
        if (gap.distance <= kTouching) {
            // Of the faces at a corner, one that is being left cannot be the one that was hit.
            return SweepHit{gap.pointB, b2Dot(gap.normal, direction) > 0 ? -gap.normal : -direction, travelled};
        }
        const float approach = b2Dot(gap.normal, direction);
        if (approach <= 0) break;
        travelled += gap.distance / approach;
        if (travelled > maxDistance) break;
        moved.pose.p = mover.pose.p + travelled * direction;
    }
    return std::nullopt;
}

}  // namespace engine::physics
