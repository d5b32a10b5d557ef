/*
 * Merges two boxes into the smallest one that holds both, any gap between them included, and
 * measures how far a point is from a box.
 */
#pragma once

#include "util/prelude.hpp"

namespace kelbot::BoundsUtil {

constexpr Bounds Merge(const Bounds& b1, const Bounds& b2) {
    return Bounds::FromMinMax(Vector3::Min(b1.Min(), b2.Min()), Vector3::Max(b1.Max(), b2.Max()));
}

/// 0 inside.
inline float Distance(const Bounds& b, Vector3 point) { return std::sqrt(b.SqrDistance(point)); }

}  // namespace kelbot::BoundsUtil
