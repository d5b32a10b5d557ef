#pragma once

#include "engine/render/renderer.hpp"

namespace engine {

/// Draws a flat rectangle in its material: a unit square round the object's position unless told otherwise.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    std::optional<Rect> LocalArea() const override { return quad; }
    void Draw(DrawList& list, const Camera& camera) override;

    Rect quad{-0.5f, -0.5f, 1, 1};
};

}  // namespace engine
