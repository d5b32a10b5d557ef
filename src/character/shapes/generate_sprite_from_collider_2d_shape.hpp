#pragma once

#include "util/prelude.hpp"

namespace engine {
class Sprite;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace kelbot {

/// Paints what a set of colliders covers, as a stand-in for art. The picture lasts while the component is enabled.
class GenerateSpriteFromCollider2DShape : public Component {
public:
    static void Describe(Type<GenerateSpriteFromCollider2DShape>& type);

    void ManualGenerate();

    /// Its scale says how large an area is painted.
    Ref<SpriteRenderer> spriteRenderer;
    /// Left out, those on and under this object.
    std::vector<Ref<Collider2D>> collider2Ds;
    Asset<Texture> texture;
    Color color = Color::Green;
    Asset<Sprite> sprite;
    /// Pixels for each unit of the renderer's scale.
    float dpu = 32;

private:
    void OnEnable() override { ManualGenerate(); }
    void OnDisable() override { ReleasePicture(); }

    void ReleasePicture();
    bool Covers(Vector2 localPoint) const;
};

}  // namespace kelbot
