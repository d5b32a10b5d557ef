#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.hpp"

namespace engine {

/// A strip of triangles along a path: the shape of lines and trails.
class Ribbon {
public:
    void Clear() { points.clear(); }
    /// A point on top of the last one is left out.
    void Add(Vector2 position, float width, const Color& color);
    /// The texture's u runs along the whole strip and its v across. Without one the strip is plain, with soft edges.
    void Draw(DrawList& list, const Texture* texture);

private:
    struct Point {
        Vector2 position;
        float width;
        Color color;
        float distance;
    };

    Vector2 Across(std::size_t index) const;
    void Join(std::size_t lanes);

    std::vector<Point> points;
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> triangles;
};

}  // namespace engine
