/*
 * Small helpers around renderers. Two of them push their fields to a renderer each frame, a third
 * spreads itself over child renderers and releases their own materials on destruction, and the
 * last is a colour list kept as an asset.
 */
#include "stage/effects/renderer_helpers.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace kelbot {

ENGINE_TYPE(RendererSetVector2, Component) { type.FIELD(targetRenderer).FIELD(propertyName).FIELD(value); }

void RendererSetVector2::OnValidate() {
    // Fills an empty reference from the same object and leaves an assigned one as it is.
    if (!targetRenderer) targetRenderer = GetComponent<Renderer>();
}

void RendererSetVector2::OnAfterFrame() { targetRenderer->OwnMaterial().SetVector(propertyName, value); }

ENGINE_TYPE(SpriteRendererUVScroll, Component) { type.FIELD(spriteRenderer).FIELD(uvScroll).FIELD(uvZoom); }

void SpriteRendererUVScroll::OnFrame() {
    // Both pairs travel in one vector: a scroll of (0.5, 0) and a zoom of (2, 2) arrive as (0.5,
    // 0, 2, 2).
    if (spriteRenderer) spriteRenderer->properties.SetVector("_UvScroll", {uvScroll.x, uvScroll.y, uvZoom.x, uvZoom.y});
}

ENGINE_TYPE(AutoDestroyMaterial, Component) { type.FIELD(IsRoot); }

void AutoDestroyMaterial::OnStart() {
    if (!IsRoot) return;
    // A particle system is a renderer too.
    for (const Renderer* renderer : GetComponentsInChildren<Renderer>()) {
        // Not roots, or each would spread over its own subtree again.
        renderer->GetObject().AddComponent<AutoDestroyMaterial>().IsRoot = false;
    }
}

void AutoDestroyMaterial::OnDestroy() {
    if (auto* renderer = GetComponent<Renderer>()) renderer->DestroyOwnMaterial();
    if (auto* spriteRenderer = GetComponent<SpriteRenderer>()) spriteRenderer->sprite = nullptr;
}

ENGINE_TYPE(ColorScheme, DataAsset) { type.FIELD(colors); }

}  // namespace kelbot
