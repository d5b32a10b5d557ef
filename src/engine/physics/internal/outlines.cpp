/*
 * Joins, cleans and measures outlines, and cuts them into convex pieces of at most
 * b2_maxPolygonVertices corners. Boolean work takes a round trip through Clipper's integer grid:
 * ToGrid, then Union or Grown, then FromGrid. The winding carries meaning between the steps: outer
 * borders run anticlockwise and holes clockwise, which Merged, AppendMapped and AppendPieces all
 * depend on. Nothing is kept between calls; results are returned or appended to the caller's list.
 */
#include "engine/physics/internal/outlines.hpp"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>

namespace engine::physics {
namespace {

namespace clipper = ClipperLib;

/// Clipper counts in integers: this many to a unit.
constexpr double kGrid = 65536;
/// Gaps up to twice this wide are closed by merging.
constexpr double kHairline = kGrid / 1024;

clipper::Paths ToGrid(const Outlines& outlines) {
    clipper::Paths paths;
    for (const Outline& outline : outlines) {
        // One coordinate out of range drops the whole outline, while the others go on. NaN fails
        // IsSane as well, so llround gets only numbers that it can represent.
        if (!std::ranges::all_of(outline, [](b2Vec2 point) { return IsSane(point); })) continue;
        clipper::Path& path = paths.emplace_back();
        for (const b2Vec2 point : outline)
            path.emplace_back(std::llround(point.x * kGrid), std::llround(point.y * kGrid));
    }
    return paths;
}

Outlines FromGrid(const clipper::Paths& paths) {
    Outlines outlines;
    for (const clipper::Path& path : paths) {
        if (path.size() < 3) continue;
        Outline& outline = outlines.emplace_back();
        for (const clipper::IntPoint& point : path) {
            outline.emplace_back(static_cast<float>(point.X / kGrid), static_cast<float>(point.Y / kGrid));
        }
    }
    return outlines;
}

clipper::Paths Union(const clipper::Paths& paths, clipper::PolyFillType rule) {
    clipper::Clipper clip;
    clip.AddPaths(paths, clipper::ptSubject, true);
    clipper::Paths result;
    clip.Execute(clipper::ctUnion, result, rule, rule);
    return result;
}

// Mitred joins keep corners sharp, so growing and then shrinking by the same amount brings them
// back. Past the miter limit a very acute corner is cut off instead.
clipper::Paths Grown(const clipper::Paths& paths, double by) {
    constexpr double kMiterLimit = 16;
    clipper::ClipperOffset offset(kMiterLimit);
    offset.AddPaths(paths, clipper::jtMiter, clipper::etClosedPolygon);
    clipper::Paths result;
    offset.Execute(result, by);
    return result;
}

// Takes anticlockwise corners, straight ones included. A clockwise hole turns the other way and
// fails, which is how AppendPieces notices holes.
bool IsConvex(const Outline& outline) {
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const b2Vec2 corner = outline[(i + 1) % count];
        if (b2Cross(corner - outline[i], outline[(i + 2) % count] - corner) < 0) return false;
    }
    return true;
}

void AppendFan(const Outline& convex, std::vector<Convex>& pieces) {
    constexpr size_t kRimVertices = b2_maxPolygonVertices - 1;
    // Each piece repeats corner 0 and starts on the last rim corner of the piece before, so they
    // share a diagonal and leave no gap. With a limit of 8, ten corners give 0 to 7 and then 0, 7,
    // 8, 9.
    for (size_t first = 1; first + 1 < convex.size(); first += kRimVertices - 1) {
        Convex& piece = pieces.emplace_back();
        piece.vertices[piece.count++] = convex[0];
        for (size_t i = first; i < std::min(first + kRimVertices, convex.size()); ++i) {
            piece.vertices[piece.count++] = convex[i];
        }
    }
}

/// An edge that is not vertical, from left to right.
struct Span {
    // Vertical edges never become spans, so the divisor is not zero. At either end std::lerp gives
    // the exact corner height, so pieces that meet there agree.
    float HeightAt(float x) const { return std::lerp(left.y, right.y, (x - left.x) / (right.x - left.x)); }

    b2Vec2 left;
    b2Vec2 right;
};

/// Cuts the area into trapezoids with vertical sides, each as wide as its floor and its ceiling allow.
void AppendTrapezoids(const Outlines& outlines, std::vector<Convex>& pieces) {
    std::vector<Span> spans;
    std::vector<float> cuts;
    for (const Outline& outline : outlines) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const b2Vec2 a = outline[i];
            const b2Vec2 b = outline[(i + 1) % outline.size()];
            cuts.push_back(a.x);
            if (a.x != b.x) spans.push_back(a.x < b.x ? Span{a, b} : Span{b, a});
        }
    }
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::map<std::pair<size_t, size_t>, size_t> open;  // floor and ceiling -> the piece that reaches this cut
    std::vector<size_t> crossing;
    for (size_t cut = 0; cut + 1 < cuts.size(); ++cut) {
        const float left = cuts[cut];
        const float right = cuts[cut + 1];
        crossing.clear();
        for (size_t i = 0; i < spans.size(); ++i) {
            // Every corner is a cut, so no span ends between two neighbouring cuts: it crosses the
            // whole strip or none of it.
            if (spans[i].left.x <= left && spans[i].right.x >= right) crossing.push_back(i);
        }
        // Orders by twice the height at the middle of the strip. Edges that meet at one cut are
        // level there, and only the other side tells them apart.
        std::ranges::stable_sort(crossing, {},
                                 [&](size_t i) { return spans[i].HeightAt(left) + spans[i].HeightAt(right); });

        decltype(open) stillOpen;
        // From the bottom up, edges alternately enter and leave the area, so holes fall between
        // the pairs. A square with a square hole in its middle gives four pieces: left, below,
        // above and right.
        for (size_t i = 0; i + 1 < crossing.size(); i += 2) {
            const std::pair between(crossing[i], crossing[i + 1]);
            const Span& floor = spans[between.first];
            const Span& ceiling = spans[between.second];
            const auto found = open.find(between);
            const size_t index = found != open.end() ? found->second : pieces.size();
            if (index == pieces.size()) {
                Convex& begun = pieces.emplace_back();
                begun.count = 4;
                begun.vertices[0] = {left, floor.HeightAt(left)};
                begun.vertices[3] = {left, ceiling.HeightAt(left)};
            }
            // Moves the right side of a new or continued piece to this cut. Where floor and
            // ceiling meet, two corners coincide; Mapped drops such repeats.
            pieces[index].vertices[1] = {right, floor.HeightAt(right)};
            pieces[index].vertices[2] = {right, ceiling.HeightAt(right)};
            stillOpen[between] = index;
        }
        // Pairs not seen in this strip are closed. Otherwise a floor and ceiling that face each
        // other again past a hole would stretch the old piece across it.
        open = std::move(stillOpen);
    }
}

}  // namespace

// Even-odd filling ignores the winding of the input: what two paths both cover becomes empty.
Outlines Untangled(const Outlines& paths) { return FromGrid(Union(ToGrid(paths), clipper::pftEvenOdd)); }

Outlines Merged(const Outlines& outlines) {
    // A plain union may leave shapes that only share an edge apart. Grown a little they overlap, and must join.
    clipper::Paths paths = Grown(Grown(Union(ToGrid(outlines), clipper::pftPositive), kHairline), -kHairline);
    clipper::CleanPolygons(paths, kHairline / 4);
    return FromGrid(paths);
}

void AppendMapped(const Outlines& outlines, const Affine& map, Outlines& result) {
    const bool mirrored = b2Cross(map.x, map.y) < 0;
    for (const Outline& outline : outlines) {
        Outline& mapped = result.emplace_back();
        for (const b2Vec2 point : outline) mapped.push_back(map(point));
        // Mirroring flips the winding, and Merged's positive fill would then lose outer borders.
        if (mirrored) std::ranges::reverse(mapped);
    }
}

void AppendPieces(const Outlines& outlines, std::vector<Convex>& pieces) {
    if (std::ranges::all_of(outlines, IsConvex)) {
        for (const Outline& outline : outlines) AppendFan(outline, pieces);
    } else {
        AppendTrapezoids(outlines, pieces);
    }
}

Outline OutlineOf(const Convex& piece) {
    if (piece.radius <= 0) return {piece.Vertices().begin(), piece.Vertices().end()};
    constexpr int kDirections = 24;
    Outline outline;
    for (int i = 0; i < kDirections; ++i) {
        // The half step puts the first direction at 7.5 degrees. A circle's outline then has flat
        // sides towards the axes, and lies inside the true rim by less than 1% of the radius.
        const b2Vec2 direction = b2Rot(2 * b2_pi * (static_cast<float>(i) + 0.5f) / kDirections).GetXAxis();
        const b2Vec2 support = std::ranges::max(piece.Vertices(), {}, [&](b2Vec2 v) { return b2Dot(v, direction); });
        outline.push_back(support + piece.radius * direction);
    }
    return outline;
}

// Builds the lower chain from left to right, then the upper one back, dropping repeated and
// straight points. Points on one line leave just two corners.
Outline Hull(std::vector<b2Vec2> points, float tolerance) {
    if (points.size() < 3) return {};
    std::ranges::sort(points, {}, [](b2Vec2 point) { return std::pair(point.x, point.y); });
    Outline hull;
    for (int half = 0; half < 2; ++half) {
        const size_t first = hull.size();
        for (const b2Vec2 point : points) {
            while (hull.size() >= first + 2 && b2Cross(hull.back() - hull.end()[-2], point - hull.back()) <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The other half starts with this same point.
        hull.pop_back();
        std::ranges::reverse(points);
    }

    const auto prominence = [&](size_t i) {
        const b2Vec2 before = hull[(i + hull.size() - 1) % hull.size()];
        const b2Vec2 chord = hull[(i + 1) % hull.size()] - before;
        return b2Cross(hull[i] - before, chord) / chord.Length();
    };
    while (hull.size() > 3) {
        const size_t flattest = std::ranges::min(std::views::iota(size_t{0}, hull.size()), {}, prominence);
        if (prominence(flattest) > tolerance) break;
        // Cutting a corner only shrinks the hull. The tolerance holds for each cut against the
        // current neighbours, so several cuts can add up to more.
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(flattest));
    }
    return hull;
}

Outline Welded(const Outline& outline) {
    constexpr float kShortestEdge = 2 * b2_linearSlop;
    Outline welded;
    for (const b2Vec2 point : outline) {
        if (!IsSane(point)) return {};
        // Measures from the last point kept, so a run of tiny steps is thinned, not swallowed: of
        // 0, 0.006 and 0.012 along a line, the last stays.
        if (welded.empty() || b2Distance(point, welded.back()) > kShortestEdge) welded.push_back(point);
    }
    while (welded.size() > 1 && b2Distance(welded.front(), welded.back()) <= kShortestEdge) welded.pop_back();
    if (welded.size() < 3) welded.clear();
    return welded;
}

// A point inside the area also moves to the border; with no edges it comes back unchanged.
// Clamping keeps the candidate on the edge: from (0, 0) to (4, 0), the point (5, 3) gives 20 / 16,
// cut to 1, hence (4, 0).
b2Vec2 NearestOn(const Outlines& outlines, b2Vec2 point) {
    b2Vec2 nearest = point;
    float least = b2_maxFloat;
    for (const Outline& outline : outlines) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const b2Vec2 start = outline[i];
            const b2Vec2 edge = outline[(i + 1) % outline.size()] - start;
            const b2Vec2 candidate =
                start + b2Clamp(b2Dot(point - start, edge) / edge.LengthSquared(), 0.0f, 1.0f) * edge;
            if (const float squared = b2DistanceSquared(candidate, point); squared < least) {
                least = squared;
                nearest = candidate;
            }
        }
    }
    return nearest;
}

}  // namespace engine::physics
