/*
 * Places a sprite's quad, or its sliced or tiled pieces, in the object's own space. A plain sprite
 * can be gathered as a ready quad without a call to `Draw`; the others take the base class's way.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/draw_list.hpp"

namespace engine {

ENGINE_TYPE(SpriteRenderer, Renderer) {
    type.FIELD(sprite).FIELD(color).FIELD(flipX).FIELD(flipY).FIELD(drawMode).FIELD(size);
}

std::optional<Rect> SpriteRenderer::LocalArea() const {
    // Mirroring is about the pivot, so an area from -0.2 to 0.8 becomes -0.8 to 0.2.
    return flipX || flipY ? Flip().Bounds(UnflippedArea()) : UnflippedArea();
}

Renderer::Gathered SpriteRenderer::Gather(DrawList& list, DrawList::ReadyQuad& ready) {
    if (!IsPlain()) return Renderer::Gather(list, ready);
    const Rect& area = sprite->Area();
    if (!list.IsInView(area)) return Gathered::OutOfView;
    return IsDrawnByMaterialAlone() && list.Ready(SharedMaterial().Get(), sprite->GetTexture().Get(), area,
                                                  sprite->Uv(), color, quad, ready)
               ? Gathered::Ready
               : Gathered::InView;
}

void SpriteRenderer::Draw(DrawList& list, const Camera&) {
    if (!sprite) return;
    // Multiplied on the right, the flip acts before the object's own transform.
    if (flipX || flipY) list.SetTransform(list.CurrentTransform() * Flip());
    // The common sprite goes straight to its quad, which keeps what does not change from frame to frame.
    if (drawMode == SpriteDrawMode::Simple) {
        return list.AddQuad(sprite->GetTexture().Get(), sprite->Area(), sprite->Uv(), color, quad);
    }
    // At 100 pixels per unit, a border pixel measures 0.01.
    sprite->Draw(list, sprite->Area(size), color, drawMode, 1 / sprite->PixelsPerUnit());
}

}  // namespace engine
