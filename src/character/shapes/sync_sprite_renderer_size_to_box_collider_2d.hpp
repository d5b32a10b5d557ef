#pragma once

#include "util/prelude.hpp"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace kelbot {

/// Sizes a box collider to a simple or a tiled sprite when content is loaded. A sliced sprite changes nothing.
class SyncSpriteRendererSizeToBoxCollider2D : public Component {
public:
    static void Describe(Type<SyncSpriteRendererSizeToBoxCollider2D>& type);

    void OnValidate() override;

    Ref<SpriteRenderer> spriteRenderer;
    Ref<BoxCollider2D> boxCollider2D;
    /// Optional; takes the same size.
    Ref<BoxCollider2D> sensorBoxCollider2D;
};

}  // namespace kelbot
