/*
 * Turns a path of points into a strip of triangles. Points gather with their distance along the
 * path; drawing then lays a row of corners across each, two with a texture and four without, and
 * joins neighbouring rows. Corners and triangles are rebuilt on each draw, while the points stay
 * until they are cleared.
 */
#include "engine/render/ribbon.hpp"

#include <algorithm>

namespace engine {
namespace {

// A point no further than this from the last is dropped, so that each segment has a heading and
// the length that `u` is divided by is above zero.
constexpr float kShortestStep = 1e-4f;
/// How much wider than the strip a sharp corner may get.
constexpr float kLongestMitre = 2;

}  // namespace

void Ribbon::Add(Vector2 position, float width, const Color& color) {
    const float step = points.empty() ? 0 : (position - points.back().position).Length();
    if (points.empty()) {
        points.push_back({position, width, color, 0});
    } else if (step > kShortestStep) {
        points.push_back({position, width, color, points.back().distance + step});
    }
}

void Ribbon::Draw(DrawList& list, const Texture* texture) {
    const float scale = list.CurrentTransform().LargestScale();
    if (points.size() < 2 || scale == 0) return;
    const float pixel = 1 / scale;
    corners.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        const Vector2 across = Across(i);
        const float u = point.distance / points.back().distance;
        if (texture) {
            corners.push_back({point.position - across * (point.width / 2), {u, 0}, point.color});
            corners.push_back({point.position + across * (point.width / 2), {u, 1}, point.color});
            continue;
        }
        // A solid core between two fringes that fade over a pixel.
        const float fringe = std::min(pixel, point.width);
        // The fade straddles the edge: with a width of 10 and a pixel of 1, the core reaches 4.5
        // from the middle and the fringe 5.5. A strip thinner than a pixel has no core.
        const float core = (point.width - fringe) / 2;
        corners.push_back({point.position - across * (core + fringe), {u, 0}, point.color.WithAlpha(0)});
        corners.push_back({point.position - across * core, {u, 0}, point.color});
        corners.push_back({point.position + across * core, {u, 1}, point.color});
        corners.push_back({point.position + across * (core + fringe), {u, 1}, point.color.WithAlpha(0)});
    }
    Join(corners.size() / points.size());
    list.AddTriangles(texture, corners, triangles);
}

Vector2 Ribbon::Across(std::size_t index) const {
    const auto heading = [&](std::size_t from) {
        return (points[from + 1].position - points[from].position).Normalized();
    };
    const Vector2 in = heading(index == 0 ? 0 : index - 1);
    const Vector2 out = heading(std::min(index, points.size() - 2));
    // Where the path doubles straight back, the two headings cancel out and leave no direction to
    // normalize.
    const Vector2 along = in + out == Vector2{} ? in : (in + out).Normalized();
    // A right-angled corner gives a dot of about 0.71 and so widens 1.41 times; beyond a turn of
    // 120 degrees the limit of 2 holds.
    return along.Perpendicular() / std::max(Vector2::Dot(along, in), 1 / kLongestMitre);
}

void Ribbon::Join(std::size_t lanes) {
    triangles.clear();
    for (std::uint32_t corner = 0; corner + lanes < corners.size(); ++corner) {
        // The last corner of a row starts no quad. With four lanes, corner 0 gives the triangles
        // 0, 1, 4 and 1, 5, 4, and corner 3 is passed over.
        if ((corner + 1) % lanes == 0) continue;
        const auto next = static_cast<std::uint32_t>(corner + lanes);
        triangles.insert(triangles.end(), {corner, corner + 1, next, corner + 1, next + 1, next});
    }
}

}  // namespace engine
