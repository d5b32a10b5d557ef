/*
 * Keeps a renderer's material, shared or its own, enters it in the scene while it is enabled, and
 * gives the default culling test by its area.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/affine.hpp"
#include "engine/render/render_scene.hpp"

namespace engine {

ENGINE_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

ENGINE_TYPE(Renderer, Sorted) {
    type.Property("material", &Renderer::SharedMaterial, &Renderer::SetMaterial).FIELD(maskInteraction);
}

void Renderer::SetMaterial(Asset<Material> newMaterial) {
    if (newMaterial == material) return;
    material = std::move(newMaterial);
    copiedFrom.reset();
}

Material& Renderer::OwnMaterial() {
    if (!copiedFrom) {
        // The optional is set even when the shared material is null, so a second call makes no
        // second copy and `DestroyOwnMaterial` can go back to null.
        copiedFrom = material;
        material = material ? material->Copy() : MakeAsset<Material>();
    }
    return *material;
}

void Renderer::DestroyOwnMaterial() {
    if (copiedFrom) SetMaterial(*copiedFrom);
}

Bounds Renderer::WorldBounds() const {
    const Matrix4x4& toWorld = GetTransform().LocalToWorld();
    const Rect box = Affine::Of(toWorld).Bounds(LocalArea().value_or(Rect()));
    return {Vector3(box.Center(), toWorld.Translation().z), box.Size()};
}

Renderer::Gathered Renderer::Gather(DrawList& list, DrawList::ReadyQuad&) {
    const std::optional<Rect> area = LocalArea();
    return !area || list.IsInView(*area) ? Gathered::InView : Gathered::OutOfView;
}

const Texture* Renderer::MainTexture() const {
    return material ? material->GetTexture(kMainTextureProperty).Get() : nullptr;
}

void Renderer::OnEnable() { RenderScene::Current().Add(*this); }

void Renderer::OnDisable() { RenderScene::Current().Remove(*this); }

// The scene counts its group changes from 1, so 0 never matches and the next look-up starts afresh
// from the new parent.
void Renderer::OnParentChanged() { groupsSeen = 0; }

}  // namespace engine
