/*
 * Copies stored designs onto a sprite renderer and back. Each controller chooses a design in its
 * own way and passes it to `Apply`, which does nothing without a renderer and otherwise lets
 * `LoadTo` show or hide it.
 */
#include "ui/kit/sprite_controllers.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace kelbot {

ENGINE_TYPE(SpriteController::SpriteDesign, PosedSprite) { type.FIELD(flipX).FIELD(flipY); }

ENGINE_TYPE(SpriteController, DesignController) { type.FIELD(spriteRenderer).FIELD(cachedTransform); }

ENGINE_TYPE(SingleSpriteController, SpriteController) { type.FIELD(design).OPERATION(Reflesh); }

ENGINE_TYPE(DigitSpriteController, SpriteController) {
    // `Reflesh` is overloaded, so the signature is spelled out to pick the one that takes an
    // index.
    type.FIELD(designs).FIELD(value).Operation<DigitSpriteController, void, int>("Reflesh",
                                                                                 &DigitSpriteController::Reflesh);
}

ENGINE_TYPE(CharSpriteController, SpriteController) { type.FIELD(designs).FIELD(_value).OPERATION(SetValue); }

void SpriteController::LoadTo(SpriteRenderer& renderer, Transform& transform, const SpriteDesign* design) {
    renderer.SetEnabled(design != nullptr);
    // A hidden renderer keeps its former sprite, flips and pose.
    if (!design) return;
    renderer.sprite = design->sprite;
    renderer.flipX = design->flipX;
    renderer.flipY = design->flipY;
    design->LoadPoseTo(transform);
}

void SpriteController::SaveTo(SpriteDesign& design, const SpriteRenderer& renderer) {
    design.sprite = renderer.sprite;
    design.flipX = renderer.flipX;
    design.flipY = renderer.flipY;
    design.SavePoseOf(renderer.GetTransform());
}

void SpriteController::Apply(const SpriteDesign* design) {
    // The pose goes to the renderer's own transform, not to `cachedTransform`.
    if (spriteRenderer) LoadTo(*spriteRenderer, spriteRenderer->GetTransform(), design);
}

void SpriteController::ResolveSpriteRendererReference() {
    cachedTransform = &GetTransform();
    Resolve(spriteRenderer, "Sprite");
}

void DigitSpriteController::Reflesh(int newValue) {
    // Checked before `value` changes, so a throw leaves the index and the picture as they were.
    if (newValue < 0 || newValue >= std::ssize(designs)) throw RangeError(Format("there is no design {0}", newValue));
    value = newValue;
    Apply(&designs[value]);
}

void CharSpriteController::SetValue(const std::string& newValue) {
    if (newValue != _value) Reflesh(newValue);
}

void CharSpriteController::Reflesh(const std::string& newValue) {
    // Kept even when the character has no design, so setting the same one again through `SetValue`
    // does nothing.
    _value = newValue;
    Apply(designs.TryGetValue(_value));
}

const Sprite* CharSpriteController::GetCurrentSprite() const {
    // The renderer must be enabled too, because hiding it does not clear its sprite.
    return spriteRenderer && spriteRenderer->Enabled() ? spriteRenderer->sprite.Get() : nullptr;
}

}  // namespace kelbot
