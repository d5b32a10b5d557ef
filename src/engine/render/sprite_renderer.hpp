#pragma once

#include "engine/render/affine.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    std::optional<Rect> LocalArea() const override;
    void Draw(DrawList& list, const Camera& camera) override;

    Asset<Sprite> sprite;
    Color color = Color::White;
    /// Mirror it about the pivot.
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In units, when sliced or tiled.
    Vector2 size = Vector2::One;

protected:
    Gathered Gather(DrawList& list, DrawList::ReadyQuad& ready) override;

private:
    bool IsPlain() const { return sprite && drawMode == SpriteDrawMode::Simple && !flipX && !flipY; }
    Rect UnflippedArea() const {
        if (!sprite) return {};
        return drawMode == SpriteDrawMode::Simple ? sprite->Area() : sprite->Area(size);
    }
    Affine Flip() const { return Affine::Scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}); }

    DrawList::QuadCache quad;
};

}  // namespace engine
