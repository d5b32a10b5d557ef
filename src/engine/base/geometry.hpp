/*
 * Describes areas in the plane by corner and size, and boxes in space by centre and half size.
 * Opposite edges and corners are worked out on each call, so nothing else needs updating when a
 * field is written. Neither type sorts its corners or corrects a size: a negative width or extent
 * leaves a shape that contains no point.
 */
#pragma once

#include "engine/base/vector.hpp"

namespace engine {

/// A rectangle by its minimum corner and its size. It includes its minimum edges and excludes its maximum ones.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 min, Vector2 size) : Rect(min.x, min.y, size.x, size.y) {}
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }
    // Centre (5, 5) with size (4, 2) gives the minimum corner (3, 4).
    static constexpr Rect FromCenter(Vector2 center, Vector2 size) { return {center - size / 2, size}; }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    /// Keeps the minimum corner.
    constexpr void SetSize(Vector2 size) { *this = {Min(), size}; }

    // When two rectangles share the edge x = 10, a point on it can belong only to the right one,
    // so adjoining rectangles never both claim a point.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    /// Rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box, faces included.
struct Bounds {
    Vector3 center;
    /// Half the size.
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size and halves it: a size of 4 is stored as an extent of 2.
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {min + (max - min) * 0.5f, max - min}; }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2; }
    // Keeps the centre, where `Rect::SetSize` keeps the minimum corner.
    constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vector3 point) const;
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrLength(); }

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
