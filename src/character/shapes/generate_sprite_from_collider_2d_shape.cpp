/*
 * Paints a texture by testing one point per pixel against a set of colliders, then shows it
 * through a sprite renderer. Generating releases the previous picture first and disabling releases
 * it for good, so at most one generated picture is held at a time.
 */
#include "character/shapes/generate_sprite_from_collider_2d_shape.hpp"

#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace kelbot {

namespace {

constexpr int MaxSide = 8192;

}  // namespace

ENGINE_TYPE(GenerateSpriteFromCollider2DShape, Component) {
    type.FIELD(spriteRenderer).FIELD(collider2Ds).FIELD(color).FIELD(dpu).OPERATION(ManualGenerate);
}

void GenerateSpriteFromCollider2DShape::ManualGenerate() {
    if (!spriteRenderer) spriteRenderer = &RequireComponent<SpriteRenderer>();
    if (collider2Ds.empty()) GetComponentsInChildren<Collider2D>(collider2Ds);
    // Comes before the size checks, so an area without size, or one that is too large, leaves no
    // outdated picture on show.
    ReleasePicture();

    const Vector2 scale = spriteRenderer->GetTransform().LocalScale();
    const int width = Math::CeilToInt(scale.x * dpu);
    const int height = Math::CeilToInt(scale.y * dpu);
    if (width < 1 || height < 1) return;
    // Checked before memory is reserved for the pixels.
    if (width > MaxSide || height > MaxSide)
        throw RangeError(Format("a picture of {0} x {1} is too large", width, height));

    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Centres the grid on the origin. With a scale of 2 x 1 and 32 pixels per unit the
            // picture is 64 x 32, and x runs from -1 to 0.96875.
            const Vector2 point = Vector2(static_cast<float>(x), static_cast<float>(y)) / dpu - scale / 2;
            pixels.push_back(Covers(point) ? color : color.WithAlpha(0));
        }
    }
    texture = Texture::FromColors("(GENERATED)" + GetType().name, width, height, pixels);
    sprite = MakeAsset<Sprite>(texture, static_cast<float>(width));
    spriteRenderer->sprite = sprite;
}

bool GenerateSpriteFromCollider2DShape::Covers(Vector2 localPoint) const {
    const Vector2 point = GetTransform().TransformPoint(localPoint);
    return std::ranges::any_of(collider2Ds,
                               [&](const Collider2D* collider) { return collider && collider->OverlapPoint(point); });
}

// Clears the renderer only while it still shows the generated sprite, so one assigned by other
// code stays.
void GenerateSpriteFromCollider2DShape::ReleasePicture() {
    // The sprite would keep the texture alive.
    if (spriteRenderer && spriteRenderer->sprite == sprite) spriteRenderer->sprite = nullptr;
    sprite = nullptr;
    texture = nullptr;
}

}  // namespace kelbot
