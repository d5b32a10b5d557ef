/*
 * Watches a health and throws off a copy of the part once that health is low enough. The original
 * creates the copy in its own place, calls OnDuplicated on it and then deactivates itself. The
 * copy runs the Break routine, which carries it from launch through flight to dust. Each of the
 * two has its own detouched flag set, so neither breaks again.
 */
#include "character/breakable/character_breakable_part_by_health.hpp"

#include "character/health/health.hpp"
#include "core/pools/poolable_object.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterBreakablePartByHealth, BreakablePartBase) {
    type.FIELD(health).FIELD(targetHealthValue).FIELD(rigidbody2dGravityScale).FIELD(resetSpriteRenderer);
    type.FIELD(resetSpriteRendererColor).FIELD(resetSpriteRendererSortingLayerName).FIELD(partProjectionAngleRange);
    type.FIELD(partProjectionSpeedRange).FIELD(partProjectionRotateSpeedRange).FIELD(detouched);
}

void CharacterBreakablePartByHealth::OnFixedStep() {
    // The target itself triggers the break: with a target of 3, a health of 4 keeps the part on
    // and 3 throws it off.
    if (detouched || health->CurrentHealth > targetHealthValue) return;
    // OnDuplicated sets the copy's own flag within this call; otherwise the copy would find the
    // health still at the target in its own fixed step and duplicate itself in turn.
    Instantiate(*this, GetTransform().Position(), GetTransform().Rotation(), GetObject().Parent()).OnDuplicated();
    GetObject().SetActive(false);
    detouched = true;
}

void CharacterBreakablePartByHealth::OnDuplicated() {
    if (health->IsDamage()) KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_BOSS_LOST);
    Start(Break());
    detouched = true;
}

Routine CharacterBreakablePartByHealth::Break() {
    GetTransform().SetParent(nullptr);
    co_await NextFixedStep();
    Launch();
    SwitchColliders();
    PlayEffect(PoolOf(prefabVFXOnBreakPart));
    if (resetSpriteRenderer) RestyleSprites();

    float elapsed = 0;
    // Speed is not looked at before dustnizeOnSlowStartTime. With the defaults of 1 and 5 seconds,
    // a part at rest after 0.4 seconds waits until 1, and one that keeps moving ends at the first
    // step past 5. A start time longer than the timeout outlasts it.
    do {
        co_await NextFixedStep();
        elapsed += Time::FixedDelta();
    } while (elapsed < dustnizeOnSlowStartTime || (elapsed <= dustnizeOnTimeout && !IsSlow()));

    EmitDust();
    PlayEffect(PoolOf(prefabVFXOnDustnize));
    co_await NextFixedStep();
    Destroy(GetObject());
}

void CharacterBreakablePartByHealth::Launch() {
    Rigidbody2D& body = AddBody();
    body.SetConstraints(RigidbodyConstraints2D::None);
    const float speed = partProjectionSpeedRange.RandomValue();
    const float angle = partProjectionAngleRange.RandomValue();
    // Turns a unit vector and then scales it, so the speed is the same at every angle: 45 degrees
    // at speed 10 gives about (-7.1, 7.1), up and to the left.
    body.SetVelocity(Vector2::Up.Rotated(angle) * speed);
    body.SetAngularVelocity(partProjectionRotateSpeedRange.RandomValue());
    body.SetGravityScale(rigidbody2dGravityScale);
}

void CharacterBreakablePartByHealth::RestyleSprites() {
    for (SpriteRenderer* renderer : GetComponentsInChildren<SpriteRenderer>()) {
        renderer->color = resetSpriteRendererColor;
        renderer->SetSortingLayerName(resetSpriteRendererSortingLayerName);
    }
}

}  // namespace kelbot
