/*
 * Runs a self-destructing enemy with one state machine, executed on each fixed step. It idles
 * until the hero overlaps its sensor, plays a warning, and breaks apart when that animation ends.
 * The blast hangs on leaving PreAttack and the object's removal on leaving PartBreaking, so the
 * order of the states matters more than any single call. Death jumps straight to PartBreaking from
 * whatever state it is in.
 */
#include "enemy/zangai/character_enemy_zangai.hpp"

#include "character/breakable/character_breakable_parts_controller.hpp"
#include "character/filters/filters.hpp"
#include "character/guns/gun_base.hpp"
#include "character/joints/model_tag.hpp"
#include "core/pools/poolable_object.hpp"
#include "core/pools/shared_object_pool_by_prefab.hpp"
#include "core/state_machine/state_machine_owner_util.hpp"
#include "enemy/base/enemy_sounds.hpp"
#include "util/components/animator_util.hpp"

namespace kelbot {
namespace {

constexpr auto warningState = Animator::Hash("break_pre_attack");
constexpr auto burntOutState = Animator::Hash("break_damage");

}  // namespace

ENGINE_ENUM(CharacterEnemyZangai::StateID, Idle, PreAttack, PostAttack, PartBreaking, Destroyed);

ENGINE_TYPE(CharacterEnemyZangai, CharacterEnemy) {
    type.FIELD(settings).FIELD(playerSensor).FIELD(breakableParts).FIELD(selfDestructGun).FIELD(modelTagRoot);
    type.FIELD(animator).FIELD(vfxTemplateOnDeath).READABLE(State);
    DescribeDamageFlash(type);
}

void CharacterEnemyZangai::Initialization() {
    CharacterEnemy::Initialization();
    // The settings' health must be in place before the damage flash is connected to `_health`, and
    // the model tags must be found before the effect's spawn point is looked up.
    _health->MaximumHealth = _health->CurrentHealth = settings->health;
    if (!modelTagRoot) modelTagRoot = GetComponentInChildren<ModelTagRoot>();
    ApplySettings(*settings);
    effectExplodeSpawnPoint = modelTagRoot->GetTagged(ModelTagRoot::TagZangaiType::OnDeath_Effect_Explobe_SpawnPoint);
    BuildMachine();
    fsmOwner.Start(StateID::Idle, true);
    InitializeDamageFlash(*this, *_health);
}

void CharacterEnemyZangai::BuildMachine() {
    using Self = CharacterEnemyZangai;
    using StateMachineOwnerUtil::AddState;
    fsmOwner.Clear();
    AddState(fsmOwner, StateID::Idle, this, nullptr, &Self::ExecuteIdle, nullptr);
    AddState(fsmOwner, StateID::PreAttack, this, &Self::EnterPreAttack, &Self::ExecutePreAttack, &Self::ExitPreAttack);
    AddState(fsmOwner, StateID::PostAttack, this, &Self::EnterPostAttack, &Self::ExecutePostAttack, nullptr);
    // The object is destroyed by the exit action, so any change of state out of PartBreaking
    // removes it.
    AddState(fsmOwner, StateID::PartBreaking, this, &Self::EnterPartBreaking, nullptr, &Self::ExitPartBreaking);
    AddState(fsmOwner, StateID::Destroyed, nullptr, nullptr, nullptr);
}

void CharacterEnemyZangai::FixedProcessAbility() {
    // The gun runs before the machine, so when the warning runs out and ExitPreAttack pulls the
    // trigger, the gun's next update comes one step later. It is updated in every state for that
    // reason.
    selfDestructGun->OnFixedUpdate();
    fsmOwner.Execute();
}

void CharacterEnemyZangai::ApplySettings(const CharacterEnemyZangaiSettings& newSettings) {
    // Settings can be validated before a sensor has been assigned.
    if (!playerSensor) return;
    Transform& sensor = playerSensor->GetTransform();
    const Vector3 wanted = Vector3::One * newSettings.playerSensorRange;
    if (sensor.LocalScale() != wanted) sensor.SetLocalScale(wanted);
}

void CharacterEnemyZangai::OnHit() {
    PlayEnemySound(_health->CurrentHealth <= 0 ? SoundIndex::SE_ENEMY_BURST : SoundIndex::SE_ENEMY_COLLISION);
}

// From PreAttack this change runs ExitPreAttack and so fires the gun. Idle has no exit action, so
// an enemy killed there breaks without a blast.
void CharacterEnemyZangai::OnDeath() {
    CharacterEnemy::OnDeath();
    fsmOwner.ChangeState(StateID::PartBreaking);
}

void CharacterEnemyZangai::ExecuteIdle() {
    if (Physics2DSensorUtil::IsOverwrappingDodaz(*playerSensor)) fsmOwner.ChangeState(StateID::PreAttack);
}

void CharacterEnemyZangai::EnterPreAttack() {
    animator->Play(warningState, 0);
    // Makes the warning the current state at once. Otherwise ExecutePreAttack could still find the
    // previous state playing and end the fuse on its first step.
    animator->Update(0);
    PlayEnemySound(SoundIndex::SE_ENEMY_ALERT);
}

void CharacterEnemyZangai::ExecutePreAttack() {
    if (!AnimatorUtil::IsPlayingCurrentState(*animator, warningState)) fsmOwner.ChangeState(StateID::PartBreaking);
}

void CharacterEnemyZangai::ExitPreAttack() {
    selfDestructGun->SetTrigger(true);
    PlayEnemySound(SoundIndex::SE_ENEMY_BURST);
}

void CharacterEnemyZangai::EnterPostAttack() {
    animator->Play(burntOutState, 0);
    PlayEnemySound(SoundIndex::SE_ENEMY_BURST);
}

void CharacterEnemyZangai::ExecutePostAttack() {
    if (fsmOwner.StateTimeEllapsed() > settings->postAttackTime) fsmOwner.ChangeState(StateID::PartBreaking);
}

// Breaking the parts reports back through the callback, and the change to Destroyed then destroys
// the object. The effect comes from the shared pool, so it can outlive this enemy; if the pool has
// none, the enemy breaks without it.
void CharacterEnemyZangai::EnterPartBreaking() {
    animator->SetEnabled(false);
    breakableParts->BreakParts([this] { fsmOwner.ChangeState(StateID::Destroyed); });

    SceneObject* effect = SharedObjectPoolByPrefab::GetGlobal(&*vfxTemplateOnDeath)->GetPooledSceneObject();
    if (!effect) return;
    effect->GetTransform().SetPositionAndRotation(effectExplodeSpawnPoint->Position(),
                                                  effectExplodeSpawnPoint->Rotation());
    effect->RequireComponent<PoolableObject>().TriggerSpawnEvent();
}

ENGINE_TYPE(CharacterEnemyZangaiSettings, Component) {
    type.FIELD(zangai).FIELD(health).FIELD(playerSensorRange).FIELD(preAttackTime).FIELD(postAttackTime);
}

void CharacterEnemyZangaiSettings::OnValidate() {
    // Passes itself, so the sensor is resized even if the enemy's own `settings` is not set yet.
    if (zangai) zangai->ApplySettings(*this);
}

}  // namespace kelbot
