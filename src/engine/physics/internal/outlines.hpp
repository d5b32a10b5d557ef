#pragma once

#include <vector>

#include "engine/physics/internal/convex.hpp"

namespace engine::physics {

/// A closed path. In a clean set of outlines none cross, solids run anticlockwise and holes clockwise.
using Outline = std::vector<b2Vec2>;
using Outlines = std::vector<Outline>;

/// The clean outlines of what the paths enclose an odd number of times, so a path inside another is a hole.
Outlines Untangled(const Outlines& paths);

/// The clean outlines of the union of several clean sets. Hairline gaps are closed and straight runs become one edge.
Outlines Merged(const Outlines& outlines);

/// Appends outlines under a map, keeping solids anticlockwise if it mirrors.
void AppendMapped(const Outlines& outlines, const Affine& map, Outlines& result);

/// Appends convex pieces that together cover what clean outlines enclose.
void AppendPieces(const Outlines& outlines, std::vector<Convex>& pieces);

/// The outline of a piece, with its round parts as short edges.
Outline OutlineOf(const Convex& piece);

/// The convex outline round points, anticlockwise, without the corners that stick out by no more than `tolerance`.
Outline Hull(std::vector<b2Vec2> points, float tolerance);

/// The outline without the vertices that lie too near the one before for the solver. Empty if no area is left.
Outline Welded(const Outline& outline);

/// The point on the outlines that is nearest to a point.
b2Vec2 NearestOn(const Outlines& outlines, b2Vec2 point);

}  // namespace engine::physics
