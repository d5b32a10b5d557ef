/*
 * Runs the boss fight with two nested state machines and four long-lived routines. The main
 * machine covers waiting, spawning, battle and death, and drives the battle machine only during
 * battle. A jump, a stone fall or a cannon shot begins when its status turns to Running; the
 * matching routine notices this on a fixed step, works in time with the animator and sets the
 * status back to Success. Turning is stepped apart from these, and hits feed the life gauge and a
 * red tint.
 */
#include "enemy/boss/character_enemy_boss00.hpp"

#include "character/actor/character.hpp"
#include "character/animation/character_model_facing.hpp"
#include "character/animation/face_util.hpp"
#include "character/breakable/character_breakable_part_by_health.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/guns/projectile.hpp"
#include "character/health/health.hpp"
#include "character/health/kelbot_damage_on_touch.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "character/physics/collider_2d_zone.hpp"
#include "core/contracts/boss_system_event.hpp"
#include "core/contracts/camera_shake_event.hpp"
#include "core/pools/shared_object_pool_by_prefab.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "core/state_machine/state_machine_owner_util.hpp"
#include "enemy/base/own_shot.hpp"
#include "enemy/boss/character_animator_boss00.hpp"
#include "enemy/boss/character_enemy_boss00_settings.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/dust/dust_spawner2.hpp"
#include "player/hero/character_dodaz.hpp"
#include "stage/effects/vfx.hpp"
#include "stage/zones/spawners.hpp"
#include "ui/hud/game_main_ui.hpp"
#include "ui/hud/ui_boss_life.hpp"
#include "util/objects/cached_wait_for.hpp"

namespace kelbot {

using Boss = CharacterEnemyBoss00;

namespace {

void PlaySE(SoundIndex sound) { KelbotSoundManager::Instance()->PlaySE(sound); }

/// The world's origin for a zone that does not exist.
Vector3 PositionOfZone(int zoneId) {
    const Collider2DZone* zone = Collider2DZone::GetZone(ZoneTag::Boss00, zoneId);
    return zone ? zone->GetTransform().Position() : Vector3::Zero;
}

/// Takes the controls and the pause button from the player and shields the hero meanwhile, or undoes that.
void SetPlayerHeld(bool held) {
    // The three holds are independent: a missing input manager, display or hero is skipped and the
    // others still apply.
    if (const Ref<KelbotInputManager> input = KelbotInputManager::RInstance()) {
        input->SetIsActiveInput(!held);
        if (!held) input->Restart();
    }
    if (GameMainUI* display = GameMainUI::GetInstance()) display->SetPauseButtonEnabled(!held);
    if (CharacterDodaz* hero = CharacterDodaz::TryGetInstance()) hero->health->InvulnerableByExternal = held;
}

void Tint(const std::vector<Ref<SpriteRenderer>>& renderers, Color color) {
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        // The flash gathers its renderers once and tints them over many frames, so one may be gone
        // by a later frame.
        if (renderer) renderer->color = color;
    }
}

}  // namespace

ENGINE_TYPE(CharacterEnemyBoss00Settings, Component) {
    type.FIELD(bossName).FIELD(berryCannonRotateSpeed).FIELD(berryCannonAngleErrorAcceptance);
    type.FIELD(introStartZoneId).FIELD(leftZoneId).FIELD(centerZoneId).FIELD(rightZoneId);
    type.FIELD(highJumpHeight).FIELD(middleJumpHeight).FIELD(lowJumpHeight);
    type.FIELD(longJumpTime).FIELD(middleJumpTime).FIELD(shortJumpTime);
    type.FIELD(stoneFallJumpRepeat).FIELD(stoneFallJumpInterval).FIELD(stoneFallJumpHeight).FIELD(stoneFallJumpTime);
    type.FIELD(stoneSpawnCount).FIELD(cameraEarthShakeTime).FIELD(cameraEarthShakeVector);
    type.FIELD(cameraEarthShakeDumpingMaxDistance).FIELD(cameraEarthShakeDumpingCurve);
    type.FIELD(leftStoneRemoteSpawnerId).FIELD(centerStoneRemoteSpawnerId).FIELD(rightStoneRemoteSpawnerId);
    type.FIELD(deathAnimationTime);
}

ENGINE_TYPE(CharacterEnemyBoss00, CharacterEnemy) {
    type.FIELD(settings).FIELD(animatorBoss).FIELD(cannonNozzle).FIELD(cannonRotator).FIELD(cannonRotatorForward);
    type.FIELD(prefabProjectile).FIELD(cannonPreRequimentPart).FIELD(prefabJumpStompAttackArea);
    type.FIELD(vfxPrefabOnDeath).FIELD(vfxOnDeathSpawnAnchor).FIELD(dustSpawners2OnDeath).FIELD(introCenterTransform);
    type.FIELD(_jumpHeightMode).FIELD(_jumpTimeMode).FIELD(_jumpTargetPosition).FIELD(_stoneFallPosition);
    type.FIELD(_jumpMoveSubTargetZoneID).FIELD(lastJumpLandingPosition).FIELD(wantToFace);
    type.FIELD(currentJumpMoveTargetPosition).FIELD(m_heartHealth).FIELD(damagedRedCurve);
    type.READABLE(MainState).READABLE(BattleState).READABLE(PlayerHasControls);
}

void Boss::Initialization() {
    // The base comes first because it looks up the components that the later steps work with.
    CharacterEnemy::Initialization();
    InitializeFSM();
    // These routines loop without end and idle until asked, so each is started just once here.
    Start(TaskJumpMove());
    Start(TaskJumpMoveSub());
    Start(TaskFireBulletToPlayer());
    Start(TaskJumpFallStone());
    // Immediate, so the boss begins in its facing pose without playing a turn.
    StartTurn(wantToFace, true);
}

bool Boss::PlayerHasControls() const { return KelbotInputManager::IsGateOpen(); }

// States

void Boss::InitializeFSM() {
    using StateMachineOwnerUtil::AddState;
    // Clearing first keeps a repeated initialisation from adding the states a second time.
    battleFsmOwner.Clear();
    AddState(battleFsmOwner, BattleStateID::Inactive, nullptr, nullptr, nullptr);
    AddState(battleFsmOwner, BattleStateID::Battle, nullptr, nullptr, nullptr);
    AddState(battleFsmOwner, BattleStateID::Damage, this, &Boss::EnterDamage, nullptr, nullptr);
    battleFsmOwner.Start(BattleStateID::Inactive, false);

    const auto spawn = [this] { mainFsmOwner.ChangeState(MainStateID::Spawning); };
    const auto enterBattle = [this] { battleFsmOwner.ChangeState(BattleStateID::Battle); };
    const auto executeBattle = [this] { battleFsmOwner.Execute(); };
    // Leaving the main battle state also idles the battle machine, so OnHit's test on BattleState
    // fails from then on.
    const auto exitBattle = [this] { battleFsmOwner.ChangeState(BattleStateID::Inactive); };
    mainFsmOwner.Clear();
    // Moves on to Spawning the first time it is executed. Spawning has no functions of its own, so
    // the step from there to Battle must be requested from outside these callbacks.
    AddState(mainFsmOwner, MainStateID::WaitForSpawn, nullptr, spawn, nullptr);
    AddState(mainFsmOwner, MainStateID::Spawning, nullptr, nullptr, nullptr);
    AddState(mainFsmOwner, MainStateID::Battle, enterBattle, executeBattle, exitBattle);
    AddState(mainFsmOwner, MainStateID::Death, this, &Boss::EnterDeath, &Boss::ExecuteDeath, nullptr);
    mainFsmOwner.Start(MainStateID::WaitForSpawn, false);
}

void Boss::EnterDamage() {
    animatorBoss->PlayDamage();
    // Makes the damage state current at once, so a query in the same step already sees it.
    animatorBoss->UpdateAnimator();
}

void Boss::EnterDeath() {
    animatorBoss->TriggerDeath();
    UI_BossLife::EndBoss();
}

void Boss::ExecuteDeath() {
    // The boss stays in the scene until the death animation has had its time; the effects and the
    // destruction follow together in one step.
    if (mainFsmOwner.StateTimeEllapsed() <= settings->deathAnimationTime) return;
    PlaySE(SoundIndex::SE_BOSS_DEAD);
    VFXUtil::SpawnAtWorld(vfxPrefabOnDeath, vfxOnDeathSpawnAnchor->Position(), vfxOnDeathSpawnAnchor->Rotation());
    animatorBoss->DisableAnimator();
    for (const Ref<DustSpawner2OnDeath>& spawner : dustSpawners2OnDeath) spawner->OnDeath();
    Destroy(GetObject());
}

// Jumps

void Boss::StartJumpMove(Zone targetPosition) {
    // Only the zone is stored; its position is looked up when the boss leaves the ground.
    currentJumpMoveTargetPosition = targetPosition;
    statusJumpMove = TaskStatus::Running;
}

void Boss::StartJumpMoveSub(int zoneID) {
    _jumpMoveSubTargetZoneID = zoneID;
    statusJumpMoveSub = TaskStatus::Running;
}

Routine Boss::TaskJumpMove() {
    while (true) {
        // Reports the last jump as done and makes the routine idle. Requests are not queued: one
        // made during a jump is wiped out here when that jump ends.
        statusJumpMove = TaskStatus::Success;
        while (statusJumpMove != TaskStatus::Running) co_await NextFixedStep();
        co_await Crouch();
        // The target is read after the crouch, so a change made while crouching still counts. Once
        // the boss is in the air its end point is fixed.
        co_await JumpAndLand(GetJumpToEndPosition(currentJumpMoveTargetPosition));
    }
}

Routine Boss::TaskJumpMoveSub() {
    while (true) {
        statusJumpMoveSub = TaskStatus::Success;
        while (statusJumpMoveSub != TaskStatus::Running) co_await NextFixedStep();
        co_await Crouch();
        // Takes a zone id directly instead of left, center or right; an id without a zone sends
        // the boss to the world's origin.
        co_await JumpAndLand(PositionOfZone(_jumpMoveSubTargetZoneID));
    }
}

Routine Boss::TaskJumpFallStone() {
    while (true) {
        statusFallStone = TaskStatus::Success;
        while (statusFallStone != TaskStatus::Running) co_await NextFixedStep();
        // Each hop ends at the zone of the last recorded landing, so a boss already standing there
        // hops on the spot. With a repeat of 0 there is no hop, but the quake and the stones still
        // come.
        for (int hop = 0; hop < settings->stoneFallJumpRepeat; ++hop) {
            co_await Crouch();
            co_await Fly(GetJumpToEndPosition(lastJumpLandingPosition), &Boss::HopArc);
            co_await CachedWaitFor::GetCachedWaitForSeconds(settings->stoneFallJumpInterval);
        }
        // One quake and one batch of stones follow the whole series, after the last interval, not
        // each hop.
        JumpLandingEarthShake();
        SpawnFallableStone();
        co_await NextFrame();
        animatorBoss->TriggerPostJump();
        // Waits a step before the first query, so at least one fixed step passes even if the
        // landing motion is not playing.
        do {
            co_await NextFixedStep();
        } while (animatorBoss->IsPlayingPostJump());
    }
}

Routine Boss::Crouch() {
    // The trigger updates the animator before it returns, which is why the loop below can start by
    // asking whether the crouch is playing.
    animatorBoss->TriggerPreJump();
    while (animatorBoss->IsPlayingPreJump()) co_await NextFixedStep();
}

// Moves the boss from where it stands to the end along a straight line with a sine-shaped rise on
// top. The arc comes from a member function, so a jump and a hop share this code.
Routine Boss::Fly(Vector3 end, Arc (Boss::*arcNow)() const) {
    const Vector3 start = GetTransform().Position();
    for (float time = 0;; time += Time::FixedDelta()) {
        // Asked at every step, so that a graph can change a jump in flight.
        const Arc arc = (this->*arcNow)();
        // Tested before the division, so a flight time of 0 skips the arc and goes straight to the
        // end.
        if (time >= arc.time) break;
        // Changing the time in flight shifts the boss along its path: 0.5 s into a 1 s jump
        // progress is 0.5, and stretching the jump to 2 s makes it 0.25.
        const float progress = time / arc.time;
        // The rise is 0 at both ends and full halfway: with a height of 4, progress 1/6 gives 2
        // and progress 1/2 gives 4.
        const Vector3 rise = Vector3::Up * (std::sin(Math::Pi * progress) * arc.height);
        _controller->MovePosition(Vector3::Lerp(start, end, progress) + rise);
        co_await NextFixedStep();
    }
    // The last step of the loop usually falls short of the end, since the flight time need not be
    // a multiple of the fixed step. This lands the boss exactly.
    _controller->MovePosition(end);
}

Routine Boss::JumpAndLand(Vector3 end) {
    co_await Fly(end, &Boss::JumpArc);
    JumpLandingEarthShake();
    co_await NextFixedStep();
    lastJumpLandingPosition = currentJumpMoveTargetPosition;
    animatorBoss->TriggerPostJump();
    while (animatorBoss->IsPlayingPostJump()) co_await NextFixedStep();
}

Boss::Arc Boss::HopArc() const { return {settings->stoneFallJumpTime, settings->stoneFallJumpHeight}; }

float Boss::GetJumpTime() const {
    switch (_jumpTimeMode) {
        case JumpTimeMode::Short: return settings->shortJumpTime;
        case JumpTimeMode::Middle: return settings->middleJumpTime;
        case JumpTimeMode::Long: return settings->longJumpTime;
    }
    // A mode outside the enum gives no flight time, so Fly moves straight to the end.
    return 0;
}

float Boss::GetJumpHeight() const {
    switch (_jumpHeightMode) {
        case JumpHeightMode::High: return settings->highJumpHeight;
        case JumpHeightMode::Middle: return settings->middleJumpHeight;
        case JumpHeightMode::Low: return settings->lowJumpHeight;
    }
    // A height of 0 leaves a level slide along the line.
    return 0;
}

Vector3 Boss::GetJumpToEndPosition(Zone zone) const {
    switch (zone) {
        case Zone::Left: return PositionOfZone(settings->leftZoneId);
        case Zone::Center: return PositionOfZone(settings->centerZoneId);
        case Zone::Right: return PositionOfZone(settings->rightZoneId);
    }
    return Vector3::Zero;
}

void Boss::JumpLandingEarthShake() {
    const Vector3 position = GetTransform().Position();
    // If the pool has no object to give, the stomp area is left out but the camera can still
    // shake.
    if (SceneObject* stomp = SharedObjectPoolByPrefab::GetGlobal(prefabJumpStompAttackArea.Get())->GetPooledSceneObject()) {
        // Placed before the spawn event, so whatever reacts to the event finds the area at the
        // boss's feet.
        stomp->GetTransform().SetPositionAndRotation(position, GetTransform().Rotation());
        stomp->RequireComponent<PoolableObject>().TriggerSpawnEvent();
    }

    const CharacterDodaz* hero = CharacterDodaz::TryGetInstance();
    if (!hero) return;
    const float distance = (hero->GetTransform().Position() - position).Length();
    // 1 at the boss and 0 at the maximum distance: with a maximum of 20, a hero 5 away gives 0.75.
    // Farther off it turns negative, 30 giving -0.5, and the curve decides what that means.
    const float closeness = 1 - distance / settings->cameraEarthShakeDumpingMaxDistance;
    const float strength = settings->cameraEarthShakeDumpingCurve.Evaluate(closeness);
    CameraShakeEvent::Trigger(settings->cameraEarthShakeTime, settings->cameraEarthShakeVector * strength);
}

void Boss::SpawnFallableStone() {
    int spawnerId = 0;
    switch (_stoneFallPosition) {
        case Zone::Left: spawnerId = settings->leftStoneRemoteSpawnerId; break;
        case Zone::Center: spawnerId = settings->centerStoneRemoteSpawnerId; break;
        case Zone::Right: spawnerId = settings->rightStoneRemoteSpawnerId; break;
    }
    RemoteSpawner::SpawnRandomByID(spawnerId, settings->stoneSpawnCount);
}

// The cannon

bool Boss::IsCannonBrokenOff() const { return cannonPreRequimentPart && cannonPreRequimentPart->detouched; }

Routine Boss::TaskFireBulletToPlayer() {
    while (true) {
        statusFireBulletToPlayer = TaskStatus::Success;
        // With the cannon gone the status is set to Success on every fixed step, so a graph that
        // asks for a shot is not kept waiting. A boss without a cannon part never counts as
        // broken.
        if (IsCannonBrokenOff()) {
            co_await NextFixedStep();
            continue;
        }
        while (statusFireBulletToPlayer != TaskStatus::Running) co_await NextFixedStep();
        while (!SubTaskBerryCannonLookAtPlayer()) co_await NextFixedStep();
        animatorBoss->TriggerPreAttack();
        while (animatorBoss->IsPlayingPreAttack()) co_await NextFixedStep();
        // The cannon can come off while it aims or winds up. The request then ends as a success
        // without a shot.
        if (IsCannonBrokenOff()) continue;

        FireBerryCannon();
        PlaySE(SoundIndex::SE_BOSS_SHOOT);
        while (animatorBoss->IsPlayingAttack() || animatorBoss->IsPlayingPostAttack()) co_await NextFixedStep();
        co_await NextFixedStep();
    }
}

bool Boss::SubTaskBerryCannonLookAtPlayer() {
    const CharacterDodaz* hero = CharacterDodaz::TryGetInstance();
    // Without a hero there is nothing to aim at, so the aim counts as done and the shot goes where
    // the cannon points.
    if (!hero) return true;
    // In the local space of cannonRotatorForward the target's angle from the x axis is the aiming
    // error itself, with its sign giving the way to turn.
    const Vector3 target = cannonRotatorForward->InverseTransformPoint(hero->GetCenterWorldPosition());
    const float error = std::atan2(target.y, target.x) * Math::Rad2Deg;
    // The speed is in degrees per second: 90 with a fixed step of 0.02 s allows 1.8 degrees a
    // step.
    const float limit = settings->berryCannonRotateSpeed * Time::FixedDelta();
    const float step = Math::Clamp(error, -limit, limit);
    cannonRotator->SetLocalEulerAngles(cannonRotator->LocalEulerAngles() + Vector3{0, 0, step});
    // Judges what is left after this step's turn. With a limit of 1.8 and an acceptance of 2, an
    // error of 10 leaves 8.2 and aiming goes on, while an error of 3 leaves 1.2 and ends it.
    return std::abs(error - step) <= settings->berryCannonAngleErrorAcceptance;
}

void Boss::FireBerryCannon() {
    SceneObject* shot = SharedObjectPoolByPrefab::GetGlobal(prefabProjectile.Get())->GetPooledSceneObject();
    if (!shot) return;
    // Inactive objects are included because the shot is switched on only further down.
    const Ref<Projectile> projectile = shot->GetComponentInChildren<Projectile>(Inactive::Include);
    shot->GetTransform().SetPosition(cannonNozzle->Position());
    // The shot leaves against the nozzle's right axis, so the nozzle must be set up with its left
    // side facing out.
    projectile->Direction = -cannonNozzle->Right();
    projectile->poolable->TriggerSpawnEvent();
    projectile->DamageOwner = false;
    // Owner and direction are set before the shot is activated, so it never runs with those of an
    // earlier use.
    projectile->SetOwner(&_character->GetObject());
    shot->SetActive(true);

    IgnoreCollisionsOfOwnShot(*_controller, *projectile->cachedRigidbody2D(), cachedCollidersSelf, cachedCollidersShot);
}

// The weak point

void Boss::StartWeakPointOpen() {
    PlaySE(SoundIndex::SE_BOSS_WEAK);
    SetWeakPointOpen(true);
}

// Ties the look to the rule: the heart can be hurt only while the weak point is open. Without a
// heart only the animation changes.
void Boss::SetWeakPointOpen(bool open) {
    animatorBoss->SetParameterOpenWeakPoint(open);
    if (m_heartHealth) m_heartHealth->InvulnerableAlways = !open;
}

// Turning

CharacterModelFacing& Boss::ModelFacing() const { return *_controller->modelFacing; }

TurningState Boss::GetCommandTurningState() { return ModelFacing().GetTurningState(); }

bool Boss::CanCommandTurn() { return TurningStateUtil::IsTurnCompeted(GetCommandTurningState()); }

// Takes the first turn step right away. A turn already under way is not cut short unless the new
// one is immediate.
void Boss::StartTurn(Face face, bool immediate) {
    turnImmediate = immediate;
    wantToFace = face;
    StepTaskTurning();
}

void Boss::StepTaskTurning() {
    CharacterModelFacing& facing = ModelFacing();
    // The exchange uses the request up, so later steps turn with the animation again.
    if (std::exchange(turnImmediate, false)) {
        // Beginning and ending in one go takes the facing through a whole turn without waiting for
        // the animator.
        facing.OnBeginTurning(wantToFace);
        facing.OnEndTurning(wantToFace);
        animatorBoss->PlayTurnImmediate(GetAnimatorFacing(wantToFace));
    }

    const TurningState state = facing.GetTurningState();
    if (TurningStateUtil::IsTurning(state)) {
        // A turn in progress is finished before wantToFace is looked at again, so a reversed wish
        // starts its own turn on a later step.
        EndTurnOncePlayed(TurningStateUtil::ToFace(state));
    } else if (TurningStateUtil::ToFace(state) != wantToFace) {
        facing.OnBeginTurning(wantToFace);
        animatorBoss->PlayTurn(GetAnimatorFacing(wantToFace));
        // The next turn step may come before the frame's animation, and would take the turn for over.
        animatorBoss->UpdateAnimator();
    }
}

void Boss::EndTurnOncePlayed(Face face) {
    // The model's facing follows the animation: the turn ends only once the animator has left the
    // turn state for that face.
    if (!animatorBoss->IsTurningTo(face)) ModelFacing().OnEndTurning(face);
}

// The animator's left and right refer to the art as drawn. For art drawn facing left, a world face
// of Right becomes Left; for art drawn facing right nothing changes.
Face Boss::GetAnimatorFacing(Face worldFacing) const {
    const Face drawn = ModelFacing().defaultFace;
    switch (drawn) {
        case Face::Right: return worldFacing;
        case Face::Left: return FaceUtil::Flip(worldFacing);
    }
    ExeptionHelper::InvalidSwitch("defaultFace", drawn);
}

// Hits and defeat

void Boss::OnHit() {
    // Both machines must be in battle, so a boss in its damage state gives no reaction to a
    // further hit.
    if (MainState() != MainStateID::Battle || BattleState() != BattleStateID::Battle) return;
    animatorBoss->TriggerDamage();
    if (!_health) return;
    // The killing blow is left to OnDeath, which has a sound of its own.
    if (_health->CurrentHealth > 0) PlaySE(SoundIndex::SE_ENEMY_COLLISION);
    UI_BossLife::SetBossLife(static_cast<float>(_health->CurrentHealth));
    Start(TaskDamaged());
}

Routine Boss::TaskDamaged() {
    // No keys means no flash, and the curve is never asked for the time of a last key it does not
    // have.
    if (damagedRedCurve.keys.empty()) co_return;
    std::vector<Ref<SpriteRenderer>> renderers;
    GetComponentsInChildren<SpriteRenderer>(renderers, Inactive::Include);
    const float start = Time::Now();
    for (float elapsed = 0; elapsed < damagedRedCurve.LastKeyTime(); elapsed = Time::Now() - start) {
        // Green and blue give way as the curve rises: a value of 0.75 keeps 0.25 of each and
        // leaves a strong red.
        const float kept = 1 - damagedRedCurve.Evaluate(elapsed);
        Tint(renderers, {1, kept, kept, 1});
        co_await NextFrame();
    }
    // Ends on plain white whatever the curve's last value is, so no tint remains.
    Tint(renderers, Color::White);
}

void Boss::OnDeath() {
    if (MainState() == MainStateID::Battle) {
        PlaySE(SoundIndex::SE_BOSS_BROKEN);
        mainFsmOwner.ChangeState(MainStateID::Death);
    }
    // Done in every main state, so a defeated boss no longer hurts on touch while its death
    // animation plays.
    for (KelbotDamageOnTouch* damage : GetComponentsInChildren<KelbotDamageOnTouch>()) damage->SetEnabled(false);
}

// The intro

Routine Boss::TaskBossIntro() {
    BossSystemEvent::TriggerIntro(introCenterTransform, settings->bossName);
    // Latches the appearance as playing, so the loop below holds even before the animator has
    // taken the trigger.
    animatorBoss->SetTriggerAppeare();
    // Must be matched by the release after the loop, which gives back the controls and the pause
    // button and ends the hero's shield.
    SetPlayerHeld(true);
    statusBossIntro = TaskStatus::Running;
    do {
        co_await NextFixedStep();
    } while (animatorBoss->IsPlayingAppeare());
    SetPlayerHeld(false);
    // Set after the release, so whoever waits for the intro to succeed finds the player already in
    // control.
    statusBossIntro = TaskStatus::Success;
}

}  // namespace kelbot
