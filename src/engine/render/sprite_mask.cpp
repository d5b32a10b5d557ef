/*
 * Keeps enabled masks in the scene's list and draws a mask's sprite, at its own size, through the
 * camera.
 */
#include "engine/render/sprite_mask.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_scene.hpp"

namespace engine {

ENGINE_TYPE(SpriteMask, Component) { type.FIELD(sprite).FIELD(alphaCutoff); }

void SpriteMask::Draw(DrawList& list, const Camera& camera) const {
    if (!sprite) return;
    list.SetTransform(camera.WorldToScreen() * Affine::Of(GetTransform().LocalToWorld()));
    // The transform and cutoff are set before the sprite is drawn, as its quad takes neither as an
    // argument.
    list.SetMaskCutoff(alphaCutoff);
    sprite->Draw(list, sprite->Area(), Color::White);
}

void SpriteMask::OnEnable() { RenderScene::Current().masks.push_back(this); }

void SpriteMask::OnDisable() { std::erase(RenderScene::Current().masks, this); }

}  // namespace engine
