/*
 * Derives a box from the sprite's own area, its flips and its draw mode, and writes it to the
 * collider. The optional sensor box takes the size but keeps its own offset.
 */
#include "character/shapes/sync_sprite_renderer_size_to_box_collider_2d.hpp"

#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace kelbot {

ENGINE_TYPE(SyncSpriteRendererSizeToBoxCollider2D, Component) {
    type.FIELD(spriteRenderer).FIELD(boxCollider2D).FIELD(sensorBoxCollider2D);
}

void SyncSpriteRendererSizeToBoxCollider2D::OnValidate() {
    if (!spriteRenderer || !boxCollider2D) return;
    const SpriteRenderer& renderer = *spriteRenderer;
    if (!renderer.sprite || renderer.drawMode == SpriteDrawMode::Sliced) return;

    const Rect area = renderer.sprite->Area();
    Vector2 offset = area.Center() * Vector2(renderer.flipX ? -1 : 1, renderer.flipY ? -1 : 1);
    Vector2 size = area.Size();
    if (renderer.drawMode == SpriteDrawMode::Tiled) {
        // A tiled sprite's centre scales with the tiled size: a centre at x = 0.5, flipped and
        // tiled 4 wide, gives -2. The size drops its sign so that the box stays positive.
        offset = offset * renderer.size;
        size = {std::abs(renderer.size.x), std::abs(renderer.size.y)};
    }
    boxCollider2D->SetOffset(offset);
    boxCollider2D->SetSize(size);
    if (sensorBoxCollider2D) sensorBoxCollider2D->SetSize(size);
}

}  // namespace kelbot
