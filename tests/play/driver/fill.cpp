/*
 * Works out how many times over a draw list covers its screen. ScreensFilled takes each command's
 * indices in threes as triangles, cuts every triangle down to the command's clip rectangle, adds
 * up the areas left and divides by the list's own area. The command at the end prints this for the
 * current scene.
 */
#include "play/driver/fill.hpp"

#include <array>
#include <cmath>

#include "engine/render/render_scene.hpp"
#include "play/driver/driver.hpp"

namespace drive {
namespace {

struct Point {
    double x, y;
};

/// Keeps the part of a convex polygon on the side of an edge where `inside` holds.
template <typename Inside, typename Cross>
int Cut(const std::array<Point, 8>& from, int count, std::array<Point, 8>& to, Inside inside, Cross cross) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Point& a = from[i];
        const Point& b = from[(i + 1) % count];
        if (inside(a)) to[kept++] = a;
        if (inside(a) != inside(b)) to[kept++] = cross(a, b);
    }
    return kept;
}

/// The area of a triangle within a box, in square pixels.
double AreaWithin(Point a, Point b, Point c, const PixelRect& box) {
    // A straight cut adds at most one corner to a convex polygon, so a triangle cut four times has
    // at most 7. The passes swap the two arrays, and the last one writes to polygon.
    std::array<Point, 8> polygon{a, b, c}, cut{};
    int count = 3;
    const double left = box.x, right = box.x + box.width, bottom = box.y, top = box.y + box.height;
    const auto atX = [](double x) {
        // The divisor is never 0: Cut asks for a crossing only when just one end is inside, so
        // their x differ.
        return [x](Point p, Point q) { return Point{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
    };
    const auto atY = [](double y) {
        return [y](Point p, Point q) { return Point{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
    };
    count = Cut(polygon, count, cut, [&](Point p) { return p.x >= left; }, atX(left));
    count = Cut(cut, count, polygon, [&](Point p) { return p.x <= right; }, atX(right));
    count = Cut(polygon, count, cut, [&](Point p) { return p.y >= bottom; }, atY(bottom));
    count = Cut(cut, count, polygon, [&](Point p) { return p.y <= top; }, atY(top));
    double twice = 0;
    for (int i = 0; i < count; ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % count];
        twice += p.x * q.y - q.x * p.y;
    }
    // The sum's sign depends on the winding, so it is dropped. Corners (0,0), (20,0), (0,20) in a
    // 10 by 10 box at the origin give 200 / 2 = 100.
    return std::abs(twice) / 2;
}

}  // namespace

double ScreensFilled(const DrawList& list) {
    const auto vertices = list.Vertices();
    const auto indices = list.Indices();
    double pixels = 0;
    for (const DrawCommand& command : list.Commands()) {
        for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 3) {
            const auto corner = [&](int at) {
                const ScreenVertex& vertex = vertices[indices[at]];
                return Point{vertex.x, vertex.y};
            };
            pixels += AreaWithin(corner(i), corner(i + 1), corner(i + 2), command.clip);
        }
    }
    return pixels / (static_cast<double>(list.Width()) * list.Height());
}

DRIVER_COMMAND(filled) {
    DrawList list;
    RenderScene::Current().Draw(list);
    fmt::print("{}: {:.2f} screens filled\n", Scenes::Active().name, ScreensFilled(list));
}

}  // namespace drive
