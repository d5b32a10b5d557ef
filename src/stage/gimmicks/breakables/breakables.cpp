/*
 * Passes the events of a Health on to virtual handlers and gives them their effects: sounds,
 * timeline steps or a death routine. Listening begins on enable and ends on disable, so an
 * override of either has to call the base as well.
 */
#include "stage/gimmicks/breakables/breakables.hpp"

#include "character/health/health.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "stage/timeline/label_track.hpp"
#include "util/collections/ilist_util.hpp"

namespace kelbot {

ENGINE_TYPE(HittableGimmick, Component) { type.FIELD(health); }

void HittableGimmick::OnEnable() {
    if (!health) return;
    health->OnHitDetail.Add(this, &HittableGimmick::OnHitDetail);
    health->OnHit.Add(this, &HittableGimmick::OnHit);
    health->OnDeath.Add(this, &HittableGimmick::OnDeath);
}

// Undoes what OnEnable subscribed; without this, enabling again would subscribe each handler a
// second time.
void HittableGimmick::OnDisable() {
    if (!health) return;
    health->OnHitDetail.RemoveAll(this);
    health->OnHit.RemoveAll(this);
    health->OnDeath.RemoveAll(this);
}

ENGINE_SUBTYPE(StageGimmickBlock);

void StageGimmickBlock::OnHit() {
    // The hit that uses up the health is silent here and leaves the sound to OnDeath.
    if (health->CurrentHealth > 0) KelbotSoundManager::Instance()->PlaySE(SoundIndex::GIMMICK_DAMAGE);
}

void StageGimmickBlock::OnDeath() { KelbotSoundManager::Instance()->PlaySE(SoundIndex::GIMMICK_BREAK); }

ENGINE_TYPE(StageGimmickFallable, HittableGimmick) { type.FIELD(rigidbody2d).FIELD(maxVelocity); }

void StageGimmickFallable::OnFixedStep() {
    const Vector2 velocity = rigidbody2d->Velocity();
    // Keeps the direction and cuts the length: at a limit of 5, a velocity of (6, 8) has length 10
    // and becomes (3, 4).
    if (velocity.Length() > maxVelocity) rigidbody2d->SetVelocity(velocity.Normalized() * maxVelocity);
}

void StageGimmickFallable::OnHit() { KelbotSoundManager::Instance()->PlaySE(SoundIndex::GIMMICK_HIT); }

ENGINE_TYPE(StepByStepBreakableStageGimmick::StepInfo) { type.FIELD(healthBorder).FIELD(labelName); }

ENGINE_TYPE(StepByStepBreakableStageGimmick, HittableGimmick) {
    type.FIELD(labelComponent).FIELD(currentStep).FIELD(steps).OPERATION(CheckStep);
}

void StepByStepBreakableStageGimmick::OnEnable() {
    HittableGimmick::OnEnable();
    if (labelComponent) labelComponent->OnLabelEnd.Add(this, &StepByStepBreakableStageGimmick::OnLabelEnd);
}

void StepByStepBreakableStageGimmick::OnDisable() {
    HittableGimmick::OnDisable();
    if (labelComponent) labelComponent->OnLabelEnd.RemoveAll(this);
}

void StepByStepBreakableStageGimmick::CheckStep() {
    if (IListUtil::IsIndexOutOfRange(steps, currentStep)) return;
    const StepInfo& step = steps[currentStep];
    if (step.healthBorder < health->CurrentHealth) return;
    labelComponent->ChangeLabel(step.labelName);
    // With borders 60 and 30, a hit from 100 to 20 plays the first label now; the end of that
    // label calls this method again and plays the second.
    ++currentStep;
}

ENGINE_TYPE(GimmickOnDeath, HittableGimmick) {
    type.FIELD(wait).FIELD(spawnVFX).FIELD(waitAfterSpawnVFX).FIELD(spawnDust).FIELD(waitAfterSpawnDust).FIELD(destroy);
}

Routine GimmickOnDeath::TaskOnDeath() {
    // Each command is awaited, so the dust does not start before the effect and its wait are over,
    // and the destruction comes last.
    if (wait.time > 0) co_await wait.Task();
    co_await spawnVFX.Task();
    if (waitAfterSpawnVFX.time > 0) co_await waitAfterSpawnVFX.Task();
    co_await spawnDust.Task();
    if (waitAfterSpawnDust.time > 0) co_await waitAfterSpawnDust.Task();
    co_await destroy.Task();
}

}  // namespace kelbot
