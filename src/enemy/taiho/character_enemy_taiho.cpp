/*
 * Runs a cannon with two state machines, one inside the other. On each fixed step a living cannon
 * follows its anchor, if it has one, and then the main machine runs. Only in Fight does that
 * machine run the fight machine, which cycles through aiming, warming up, firing and cooling down.
 * Idle and RotateTurret both set `lookAtPosition` and let HandleCannonAngle turn the barrel and
 * update `readyToFire`, which opens fire. A hit leads to Damaged, which decides between death and
 * a return to Idle.
 */
#include "enemy/taiho/character_enemy_taiho.hpp"

#include "character/actor/character.hpp"
#include "character/actor/character_utility.hpp"
#include "character/animation/character_animator_base.hpp"
#include "character/breakable/character_breakable_parts_controller.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/guns/projectile.hpp"
#include "character/sensors/physics_2d_sensor_base.hpp"
#include "core/pools/shared_object_pool_by_prefab.hpp"
#include "core/state_machine/state_machine_owner_util.hpp"
#include "enemy/base/enemy_sounds.hpp"
#include "enemy/base/own_shot.hpp"
#include "engine/physics/collider_2d.hpp"
#include "player/hero/character_dodaz.hpp"
#include "util/components/animator_util.hpp"
#include "util/objects/component_util.hpp"

namespace kelbot {
namespace {

using Self = CharacterEnemyTaiho;
using StateHash = CharacterAnimatorBase::StateHash;
using StateMachineOwnerUtil::AddState;

}  // namespace

ENGINE_ENUM(CharacterEnemyTaiho::StateID, WaitForGameStart, Idle, Fight, Damaged, Dead);
ENGINE_ENUM(CharacterEnemyTaiho::FightStateID, Inactive, RotateTurret, Shoot, Cooldown);

ENGINE_TYPE(CharacterEnemyTaiho, CharacterEnemy) {
    type.FIELD(settings).FIELD(animator).FIELD(playerSensor).FIELD(fixedFireTarget).FIELD(cannonRotator);
    type.FIELD(cannonNozzle).FIELD(projectileTemplate).FIELD(breakablePartsController).FIELD(cannonAngle);
    type.READABLE(State).READABLE(FightState).READABLE(readyToFire);
    DescribeDamageFlash(type);
}

// The main machine can start before the fight machine is built because WaitForGameStart only sets
// an aim point. Starting it in Fight would call `fsmFight` before that has any states.
void CharacterEnemyTaiho::Initialization() {
    CharacterEnemy::Initialization();
    BuildMainMachine();
    fsmMain.Start(StateID::WaitForGameStart, true);
    BuildFightMachine();
    fsmFight.Start(FightStateID::Inactive, false);
    InitializeDamageFlash(*this, *_health);
}

void CharacterEnemyTaiho::BuildMainMachine() {
    const auto aimUp = [this] { lookAtPosition = cannonRotator->Position() + GetTransform().Up(); };
    const auto beginFight = [this] { fsmFight.ChangeState(FightStateID::RotateTurret); };
    const auto fight = [this] { fsmFight.Execute(); };
    const auto endFight = [this] { fsmFight.ChangeState(FightStateID::Inactive); };
    const auto wake = [this] { fsmMain.ChangeState(StateID::Idle); };
    const auto play = [this](AnimatorName state) { return [this, state] { animator->Play(state); }; };

    fsmMain.Clear();
    AddState(fsmMain, StateID::WaitForGameStart, aimUp, wake, nullptr);
    AddState(fsmMain, StateID::Idle, play(StateHash::WAIT), std::bind_front(&Self::ExecuteIdle, this), nullptr);
    // Leaving Fight for whatever reason makes the fight machine inactive, so a hit during the
    // warm-up cancels the shot, and the next fight begins again with aiming.
    AddState(fsmMain, StateID::Fight, beginFight, fight, endFight);
    AddState(fsmMain, StateID::Damaged, play(StateHash::DAMAGE), std::bind_front(&Self::ExecuteDamaged, this), nullptr);
    AddState(fsmMain, StateID::Dead, this, &Self::EnterDead, nullptr, nullptr);
}

void CharacterEnemyTaiho::BuildFightMachine() {
    fsmFight.Clear();
    AddState(fsmFight, FightStateID::Inactive, nullptr, nullptr, nullptr);
    AddState(fsmFight, FightStateID::RotateTurret, this, &Self::EnterRotateTurret, &Self::ExecuteRotateTurret, nullptr);
    AddState(fsmFight, FightStateID::Shoot, this, &Self::EnterShoot, &Self::ExecuteShoot, nullptr);
    AddState(fsmFight, FightStateID::Cooldown, this, &Self::EnterCooldown, &Self::ExecuteCooldown, nullptr);
}

void CharacterEnemyTaiho::FixedProcessAbility() {
    if (State() != StateID::Dead) FollowAnchor();
    fsmMain.Execute();
}

void CharacterEnemyTaiho::ApplySettings() {
    if (playerSensor && settings) playerSensor->GetTransform().SetLocalScale(Vector3::One * settings->sensorRadius);
}

// Both outputs are written even on failure, as zero and identity. TransformPoint applies the
// anchor's scale to the offset too: an offset of 2 on an anchor scaled by 3 lies 6 units away.
bool CharacterEnemyTaiho::TryGetAnchorPositionAndRotation(Vector3& position, Quaternion& rotation) const {
    const Transform* anchor = settings ? settings->anchorTarget : nullptr;
    position = anchor ? anchor->TransformPoint(settings->anchorOffset) : Vector3::Zero;
    rotation = anchor ? settings->anchorRotation * anchor->Rotation() : Quaternion::Identity;
    return anchor != nullptr;
}

void CharacterEnemyTaiho::FollowAnchor() {
    Vector3 position;
    Quaternion rotation;
    if (!TryGetAnchorPositionAndRotation(position, rotation)) return;
    _controller->MovePosition(position);
    _controller->MoveRotation(rotation.EulerAngles().z);
}

void CharacterEnemyTaiho::OnHit() {
    if (State() == StateID::Dead) return;
    fsmMain.ChangeState(StateID::Damaged);
    PlayEnemySound(SoundIndex::SE_ENEMY_COLLISION);
}

void CharacterEnemyTaiho::OnDeath() { PlayEnemySound(SoundIndex::SE_ENEMY_DEATH); }

void CharacterEnemyTaiho::ExecuteIdle() {
    // Any overlap of the sensor starts the fight. FindTarget settles later whether the hero is
    // among them; if not, the fight times out and comes back here.
    if (playerSensor->IsOverwrapping() || fixedFireTarget) fsmMain.ChangeState(StateID::Fight);
    // The sine swings the aim point from limit to limit and back in about 6.3 seconds. With a
    // limit of 135 it moves at up to 135 degrees per second, so a barrel with a much lower speed
    // limit lags behind.
    const float sweep = std::sin(Time::RealSinceStart()) * settings->cannonAngleLimit;
    lookAtPosition = cannonRotator->Parent()->TransformPoint(Vector2::Up.Rotated(sweep));
    HandleCannonAngle();
}

void CharacterEnemyTaiho::ExecuteDamaged() {
    if (AnimatorUtil::IsPlayingCurrentOrNextState(*animator, StateHash::DAMAGE)) return;
    fsmMain.ChangeState(_health->CurrentHealth <= 0 ? StateID::Dead : StateID::Idle);
}

void CharacterEnemyTaiho::EnterDead() {
    animator->Play(StateHash::DEATH);
    // The update of zero length applies the death pose at once; otherwise the animator would be
    // switched off before showing it.
    animator->Update(0);
    animator->SetEnabled(false);
    breakablePartsController->BreakParts();
}

void CharacterEnemyTaiho::EnterRotateTurret() {
    missingTargetTime = 0;
    cannomWarmupRemain = settings->cannonWarmup;
}

// Without a target it keeps turning towards the last known point while the timer runs. The barrel
// is turned before `readyToFire` is read, so the decision to fire rests on this step's aim.
void CharacterEnemyTaiho::ExecuteRotateTurret() {
    const std::optional<Vector3> target = FindTarget();
    if (target) lookAtPosition = *target;
    HandleCannonAngle();
    if (target) {
        missingTargetTime = 0;
        if (readyToFire) fsmFight.ChangeState(FightStateID::Shoot);
    } else {
        missingTargetTime += Time::FixedDelta();
        if (missingTargetTime > settings->missingTargetTimeup) fsmMain.ChangeState(StateID::Idle);
    }
}

void CharacterEnemyTaiho::EnterShoot() {
    cannomWarmupRemain = settings->cannonWarmup;
    animator->Play(StateHash::PRE_ATTACK);
}

// The barrel is not turned in Shoot or Cooldown, so the shot leaves at the angle reached before
// the warm-up, even if the hero has moved on.
void CharacterEnemyTaiho::ExecuteShoot() {
    cannomWarmupRemain -= Time::FixedDelta();
    if (cannomWarmupRemain <= 0) fsmFight.ChangeState(FightStateID::Cooldown);
}

// Firing on entry gives one shot per cycle. With a warm-up and a cooldown of 1 second each, shots
// are at least 2 seconds apart, plus the time to aim.
void CharacterEnemyTaiho::EnterCooldown() {
    ShootWeapon();
    animator->Play(StateHash::ATTACK);
    cannonCooldownRemain = settings->cannonCooldown;
}

void CharacterEnemyTaiho::ExecuteCooldown() {
    cannonCooldownRemain -= Time::FixedDelta();
    if (cannonCooldownRemain < 0) fsmFight.ChangeState(FightStateID::RotateTurret);
}

// The fixed target takes precedence over the sensor. Otherwise the first overlap that belongs to a
// Dodaz counts, and empty colliders and other characters are passed over.
std::optional<Vector3> CharacterEnemyTaiho::FindTarget() const {
    if (fixedFireTarget) return fixedFireTarget->Position();
    for (int i = 0; i < playerSensor->GetCollidingsCount(); ++i) {
        const Ref<Collider2D> collider = playerSensor->GetColliding(i);
        const Character* character = collider ? collider->GetComponent<Character>() : nullptr;
        CharacterDodaz* dodaz = nullptr;
        if (character && CharacterUtility::TryGetDodaz(*character, dodaz)) return dodaz->GetCenterWorldPosition();
    }
    return std::nullopt;
}

void CharacterEnemyTaiho::HandleCannonAngle() {
    const float target =
        Vector2::SignedAngle(cannonRotator->Parent()->Up(), lookAtPosition - cannonRotator->Position());
    // MoveTowards does not wrap round, so from 130 to -130 the barrel swings back through 0 and
    // not across the rear. It lands exactly on a target within one step's reach, which makes the
    // equality test below work. With a limit of 135, a target at 150 stops the barrel at 135 and
    // `readyToFire` stays false.
    const float turned = Math::MoveTowards(cannonAngle, target, settings->cannonRotateSpeedLimit * Time::FixedDelta());
    cannonAngle = Math::Clamp(turned, -settings->cannonAngleLimit, settings->cannonAngleLimit);
    cannonRotator->SetLocalRotation(Quaternion::AroundZ(cannonAngle));
    readyToFire = target == cannonAngle;
}

void CharacterEnemyTaiho::ShootWeapon() {
    PlayEnemySound(SoundIndex::SE_ENEMY_SHOOT);
    SceneObject* shot = SharedObjectPoolByPrefab::GetGlobal(&*projectileTemplate)->GetPooledSceneObject();
    // With no shot from the pool this round is skipped, but the animation and the cooldown go on
    // as usual.
    if (!shot) return;
    // The search includes inactive objects because the shot is activated only after it has been
    // placed, aimed and given its owner.
    const Ref<Projectile> projectile = shot->GetComponentInChildren<Projectile>(Inactive::Include);
    projectile->GetTransform().SetPosition(cannonNozzle->Position());
    projectile->FlyAlong(cannonRotator->Up());
    projectile->poolable->TriggerSpawnEvent();
    projectile->DamageOwner = false;
    projectile->SetOwner(&_character->GetObject());
    shot->SetActive(true);
    IgnoreCollisionsOfOwnShot(*_controller, *projectile->cachedRigidbody2D(), cachedCollidersSelf, cachedCollidersShot);
}

ENGINE_TYPE(CharacterEnemyTaihoSettings, Component) {
    type.FIELD(_taiho).FIELD(cannonDamage).FIELD(cannonWarmup).FIELD(cannonCooldown).FIELD(cannonAngleLimit);
    type.FIELD(cannonRotateSpeedLimit).FIELD(sensorRadius).FIELD(missingTargetTimeup).FIELD(anchorTarget);
    type.FIELD(anchorOffset).FIELD(anchorRotation).FIELD(autoRefleshAnchorTarget).FIELD(editorSafetyArea);
}

void CharacterEnemyTaihoSettings::OnValidate() {
    ComponentUtil::SafeGetComponent(*this, _taiho);
    if (_taiho) _taiho->ApplySettings();
}

}  // namespace kelbot
