/*
 * Grows boxes and tests points against them, working on the corners derived from centre and half
 * size.
 */
#include "engine/base/geometry.hpp"

namespace engine {
namespace {

bool InOrder(Vector3 low, Vector3 high) { return low.x <= high.x && low.y <= high.y && low.z <= high.z; }

}  // namespace

void Bounds::Encapsulate(Vector3 point) { *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

bool Bounds::Contains(Vector3 point) const { return InOrder(Min(), point) && InOrder(point, Max()); }

// A point inside comes back unchanged, which makes `SqrDistance` 0 there.
Vector3 Bounds::ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, Min()), Max()); }

}  // namespace engine
