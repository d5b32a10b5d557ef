/*
 * Joins the hero's parts and passes requests on to them. Initialization hands this object to the
 * smaller abilities, binds the life gauge and copies the material. Enabling adds the hero to a
 * shared list and subscribes him to hits and advert messages, and disabling undoes that. Hits,
 * death and respawn reach the behaviour tree as blackboard flags, while commands arrive as action
 * numbers and drive the animator.
 */
#include "player/hero/character_dodaz.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/actor/character_utility.hpp"
#include "character/animation/character_model_facing.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/health/health.hpp"
#include "character/movement/character_phisics_2d_jump.hpp"
#include "character/movement/character_physics_2d_horizontal_movement.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "core/switches/debug_flags.hpp"
#include "enemy/base/character_enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/graph/graph_owner.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "player/guns/character_dodaz_gun2.hpp"
#include "player/hero/character_dodaz_backlog_for_follower.hpp"
#include "player/hero/character_dodaz_call_kelbot.hpp"
#include "player/hero/character_dodaz_marker_deploy.hpp"
#include "player/hero/character_dodaz_picker.hpp"
#include "player/hero/character_dodaz_start_with_kelbot.hpp"
#include "ui/hud/life_gauge.hpp"
#include "util/enums/enum_util.hpp"
#include "util/physics/rigidbody_2d_util.hpp"

namespace kelbot {

namespace {

using ActionID = CharacterDodaz::ActionID;

/// A walk input below this counts as slow.
constexpr float SlowMoveInput = 0.8f;
constexpr Color ChargingColor{1, 0.92f, 0.016f};

// Kept in the order of enabling. OnEnable and OnDisable are the two places that change it.
RunState<std::vector<Ref<CharacterDodaz>>> enabledHeroes;

// Fills empty references only, so one that was assigned by hand is kept.
template <class T>
void FillFromOwnObject(const Component& component, Ref<T>& reference) {
    if (!reference) reference = component.GetComponent<T>();
}

// Works on single pairs, so 2 colliders against 3 make 6 calls. Empty entries are skipped.
void IgnorePairs(std::span<const Ref<Collider2D>> first, std::span<const Ref<Collider2D>> second, bool ignore) {
    for (Collider2D* a : first) {
        for (Collider2D* b : second) {
            if (a && b) Physics2D::IgnoreCollision(*a, *b, ignore);
        }
    }
}

}  // namespace

ENGINE_ENUM(CharacterDodaz::ActionID, Jump, Landing, TurnRight, TurnLeft, Lift, Throw);
ENGINE_ENUM_TEXTS(CharacterDodaz::ActionID, EnumNameAttribute::kind, {Jump, "ジャンプ"}, {Landing, "着地"},
                  {TurnRight, "右ターン"}, {TurnLeft, "左ターン"}, {Lift, "持ち上げ"}, {Throw, "投げ"});
ENGINE_ENUM_TEXTS(CharacterDodaz::ActionID, EnumTooltipAttribute::kind, {Jump, "ジャンプ用トリガー"},
                  {Landing, "着地用トリガー"}, {TurnRight, "ターン用トリガー"}, {TurnLeft, "ターン用トリガー"},
                  {Lift, "持ち上げ用トリガー"}, {Throw, "投げ用トリガー"});

// dodazAbilities and m_charaMat_cpy are not registered, as Initialization builds both.
ENGINE_TYPE(CharacterDodaz, CharacterAbility) {
    type.FIELD(behaviourTreeOwner).FIELD(cachedAnimator).FIELD(characterPhysics2D).FIELD(horizontalMovement);
    type.FIELD(health).FIELD(jump).FIELD(startWithKelbot).FIELD(gun).FIELD(picker).FIELD(callKelbot);
    type.FIELD(markerDeploy).FIELD(lifeGaugeController).FIELD(modelFacing).FIELD(sweeping).FIELD(headTransform);
    type.FIELD(centerTransform).FIELD(backlogForFollower).FIELD(spawnAdsBombTransform).FIELD(reloadProgressMask);
    type.FIELD(reloadProgressSprite).FIELD(timeIgnoreCollisionAfterHitEnemy).FIELD(m_adsBombEnable);
    type.FIELD(prefabAdsBomb).FIELD(m_charaMat_org).FIELD(m_modelRoot).FIELD(damagedRedCurve);
    type.READABLE(Invincivle).OPERATION(SetInvincivle).OPERATION(SetAdsBombEnable);
}

const std::vector<Ref<CharacterDodaz>>& CharacterDodaz::AllInstances() { return *enabledHeroes; }

CharacterDodaz* CharacterDodaz::TryGetInstance() {
    return enabledHeroes->size() == 1 ? enabledHeroes->front().Get() : nullptr;
}

// Queries

Ref<CharacterKelbot> CharacterDodaz::kelbot() const { return startWithKelbot->kelbot; }

// The body's own position is taken as the feet, and this is also the point that the follower's
// trail records.
Vector3 CharacterDodaz::GetFootWorldPosition() const { return characterPhysics2D->cachedRigidbody2D()->Position(); }

Vector3 CharacterDodaz::GetLastBacklogWorldPosition() const { return backlogForFollower->GetLastBacklog().position; }

bool CharacterDodaz::GetLastBacklogJump() const { return backlogForFollower->GetLastBacklog().jump; }

float CharacterDodaz::GetLastBacklogTimestamp() const { return backlogForFollower->GetLastBacklog().fixedTimeStamp; }

float CharacterDodaz::GetHorizontalMovementForce() const { return horizontalMovement->HorizontalMovementForce(); }

// The sign is dropped, so both directions count alike. Standing still is slow too, while exactly
// 0.8 is not.
bool CharacterDodaz::IsSlowMoving() const { return std::abs(horizontalMovement->GetHorizontalMove()) < SlowMoveInput; }

bool CharacterDodaz::TriggerGun() const { return gun->TriggerGun(); }

// True only during the frame in which a marker was planted. Recalling one leaves the frame number
// alone.
bool CharacterDodaz::TriggerDeployMarker() const { return markerDeploy->lastDeployedFrameCount == Time::FrameCount(); }

bool CharacterDodaz::Invincivle() const { return health->InvulnerableByExternal; }

void CharacterDodaz::SetInvincivle(bool invincible) { health->InvulnerableByExternal = invincible; }

void CharacterDodaz::SetRigidbodyGravityEnable(bool enable) {
    characterPhysics2D->controllerPhysics2d->SetGravityScale(enable ? 1 : 0);
}

// Reloading and charging share one mask and one sprite, so the later call in a frame is the one
// that shows.
void CharacterDodaz::SetReloadProgress(float progress) { ShowProgress(progress, Color::Green); }

void CharacterDodaz::SetChargeProgress(float progress, bool chargeReady) {
    ShowProgress(progress, chargeReady ? Color::Red : ChargingColor);
}

void CharacterDodaz::ShowProgress(float progress, Color color) {
    // A pixel shows where the mask's alpha reaches the cutoff, so the cutoff runs against the
    // progress: 0.25 gives 0.75, and a full bar gives 0.
    reloadProgressMask->alphaCutoff = 1 - progress;
    reloadProgressSprite->color = color;
}

// Lifecycle

void CharacterDodaz::OnValidate() {
    const auto fill = [this](auto&... references) { (FillFromOwnObject(*this, references), ...); };
    // The animator, the jump, the transforms and the reload bar are not looked up here and have to
    // be assigned.
    fill(horizontalMovement, startWithKelbot, gun, picker, callKelbot, markerDeploy, modelFacing, characterPhysics2D,
         behaviourTreeOwner, lifeGaugeController, health, sweeping, backlogForFollower);
}

void CharacterDodaz::Initialization() {
    // Each of these is dereferenced below without a check, so a hero needs all seven parts.
    dodazAbilities = {startWithKelbot, gun, picker, callKelbot, markerDeploy, sweeping, backlogForFollower};
    CharacterAbility::Initialization();
    // The smaller abilities reach everything through this link, and their own start may already
    // use it.
    for (const Ref<CharacterDodazAbilitiy>& ability : dodazAbilities) ability->SetDodaz(this);

    lifeGaugeController->Bind();
    lifeGaugeController->OnHealthChanged();
    // A new start holds no grant, even if the registered field was stored as true.
    m_adsBombEnable = false;

    // Without a source material the copy stays empty, and OnHitDetail then skips the flash.
    if (!m_charaMat_org) return;
    // The damage flash works on this copy, so the shared asset and others that use it keep their
    // look.
    m_charaMat_cpy = m_charaMat_org->Copy();
    CharacterUtility::SetMaterialChildren(m_modelRoot->GetObject(), m_charaMat_cpy);
}

void CharacterDodaz::OnEnable() {
    CharacterAbility::OnEnable();
    enabledHeroes->push_back(this);
    if (_health) _health->OnHitDetail.Add(this, &CharacterDodaz::OnHitDetail);
    EventMessageUtil::StartEventMessageSubscribe<AdsButtonEventMessage>(this);
    EventMessageUtil::StartEventMessageSubscribe<AdsBombEventMessage>(this);
}

// Releases in reverse order what OnEnable took. A subscription added there needs its counterpart
// here, or it outlives the disabled hero.
void CharacterDodaz::OnDisable() {
    EventMessageUtil::EndEventMessageSubscribe<AdsBombEventMessage>(this);
    EventMessageUtil::EndEventMessageSubscribe<AdsButtonEventMessage>(this);
    if (_health) _health->OnHitDetail.Remove(this, &CharacterDodaz::OnHitDetail);
    std::erase(*enabledHeroes, this);
    CharacterAbility::OnDisable();
}

void CharacterDodaz::OnDestroy() {
    if (lifeGaugeController) lifeGaugeController->Unbind();
}

void CharacterDodaz::OnFrame() {
    // Written anew each frame, so switching the flag takes effect during play, and a restriction
    // set elsewhere lasts until the next frame at most.
    const bool endless = DebugFlags::Instance()->dodazInfinityJump() == Permission::Allow;
    jump->JumpRestrictions = endless ? JumpBehavior::CanJumpAnywhereAnyNumberOfTimes : JumpBehavior::CanJumpOnGround;
    // MoveX carries only the strength of the movement. The side is kept in FaceX, which
    // TurnAnimator sets.
    cachedAnimator->SetFloat("MoveX", std::abs(horizontalMovement->GetHorizontalMove()));
}

void CharacterDodaz::FixedProcessAbility() {
    // Once health is used up, each fixed step steers the velocity towards zero, so a dead hero
    // does not keep sliding on his last input.
    if (health->CurrentHealth <= 0) _controller->AddVelocityTargetTo(Vector2::Zero, Time::FixedDelta());
}

void CharacterDodaz::OnPause() {
    CharacterAbility::OnPause();
    Log::Message("OnPause");
}

void CharacterDodaz::OnUnPause() {
    Log::Message("OnUnPause");
    CharacterAbility::OnUnPause();
}

// Hits, death and respawn

void CharacterDodaz::OnHitDetail(SceneObject* instigator) {
    SoundIndex sound = SoundIndex::SE_DODAZ_DAMAGE;
    // The instigator may be null or something other than an enemy. Then the normal sound plays and
    // no collisions are ignored.
    if (const auto* enemy = instigator ? instigator->GetComponent<CharacterEnemy>() : nullptr) {
        Start(IgnoreCollisionsWith(enemy->characterPhysics2D->cachedRigidbody2D()));
        if (enemy->enemyTag == "EnemyPlasma") sound = SoundIndex::SE_ENEMY_PLAZMA_HIT;
    }
    KelbotSoundManager::Instance()->PlaySE(sound);
    // Needs the private material copy, which is absent when no source material was given.
    if (m_charaMat_cpy) Start(CharacterUtility::TaskDamaged(damagedRedCurve, m_charaMat_cpy, nullptr));
}

// Lets the hero pass through one enemy for a while. The colliders are listed once, before the
// wait, so that the same pairs that were switched off are switched on again, whatever is attached
// in the meantime.
Routine CharacterDodaz::IgnoreCollisionsWith(Ref<Rigidbody2D> enemyBody) {
    // Routines overlap, so each keeps lists of its own and not the shared buffers.
    ColliderList own = BorrowColliders(*characterPhysics2D->cachedRigidbody2D(), selfColliders);
    ColliderList enemy = BorrowColliders(*enemyBody, enemyColliders);
    IgnorePairs(own, enemy, true);
    co_await Seconds(timeIgnoreCollisionAfterHitEnemy);
    IgnorePairs(own, enemy, false);
    // The lists go back only after their last use, since the pool may hand a returned list to
    // another routine.
    collider2DListPool.Return(std::move(own));
    collider2DListPool.Return(std::move(enemy));
}

// Copies a body's colliders into a pooled list, which the caller has to return. The buffer is
// scratch space whose size can exceed the count: with 16 slots and 3 colliders, only the first 3
// are copied.
CharacterDodaz::ColliderList CharacterDodaz::BorrowColliders(const Rigidbody2D& body, ColliderList& buffer) {
    const int count = Rigidbody2DUtil::GetAttachedCollidersSafe(body, buffer);
    ColliderList list = collider2DListPool.Get();
    // Replaces whatever the pooled list still held from its last use.
    list.assign(buffer.begin(), buffer.begin() + count);
    return list;
}

void CharacterDodaz::OnHit() {
    CharacterAbility::OnHit();
    // The flag and the gauge follow the base class's handling of the hit. With the healing switch
    // on, health is refilled afterwards, and the gauge needs its second update to show that.
    RaiseOnBlackboard("OnHitEvent");
    lifeGaugeController->OnHealthChanged();
    if (DebugFlags::Instance()->dodazSuperHeal() != Permission::Allow) return;
    health->CurrentHealth = health->MaximumHealth;
    lifeGaugeController->OnHealthChanged();
}

void CharacterDodaz::OnDeath() {
    CharacterAbility::OnDeath();
    RaiseOnBlackboard("OnDeathEvent");
}

void CharacterDodaz::OnRespawn() {
    // Gravity may have been switched off before the death, so it is put back before the behaviour
    // tree hears of the respawn.
    SetRigidbodyGravityEnable(true);
    RaiseOnBlackboard("OnRespawnEvent");
}

// Sets a flag to true and never back to false, so clearing it is up to whoever reads the
// blackboard. With no tree or no blackboard the event is dropped silently.
void CharacterDodaz::RaiseOnBlackboard(std::string_view flag) {
    Blackboard* blackboard = behaviourTreeOwner ? behaviourTreeOwner->GetBlackboard() : nullptr;
    if (blackboard) blackboard->SetValue(flag, true);
}

// The advert bomb

void CharacterDodaz::OnEvent(AdsButtonEventMessage message) {
    // Takes GameOverClose as the highest known type. Lower types other than SpawnAdsBomb are
    // accepted and ignored.
    if (message.eventType > AdsButtonEventType::GameOverClose) {
        ExeptionHelper::InvalidSwitch("eventType", message.eventType);
    }
    if (message.eventType == AdsButtonEventType::SpawnAdsBomb) SpawnAdsBomb();
}

void CharacterDodaz::OnEvent(AdsBombEventMessage message) {
    switch (message.eventType) {
        case AdsBombEventType::SpawnAdsBomb: SpawnAdsBomb(); break;
        case AdsBombEventType::None:
        case AdsBombEventType::SpawnAdsButton:
        case AdsBombEventType::RestartAdsButton: break;
        default: ExeptionHelper::InvalidSwitch("eventType", message.eventType);
    }
}

// Both kinds of message end here. The exchange reads and clears the grant in one step, so if both
// ask for a bomb, the second finds false and does nothing.
void CharacterDodaz::SpawnAdsBomb() {
    if (!std::exchange(m_adsBombEnable, false)) return;
    // The place comes from the spawn point, but the rotation comes from the prefab.
    Instantiate(*prefabAdsBomb, spawnAdsBombTransform->Position(), prefabAdsBomb->GetTransform().Rotation());
}

// Commands

void CharacterDodaz::ExecuteCommandAction(int actionId) {
    // A number that matches no action falls through without effect.
    switch (static_cast<ActionID>(actionId)) {
        case ActionID::Jump:
            cachedAnimator->SetTrigger("Jump");
            KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_DODAZ_JUMP);
            break;
        case ActionID::Landing: cachedAnimator->SetTrigger("Landing"); break;
        case ActionID::TurnRight: TurnAnimator(1); break;
        case ActionID::TurnLeft: TurnAnimator(-1); break;
        // Lift is a lasting state and not a trigger: it stays on until Throw clears it.
        case ActionID::Lift: cachedAnimator->SetBool("Lift", true); break;
        case ActionID::Throw:
            cachedAnimator->SetTrigger("Throw");
            cachedAnimator->SetBool("Lift", false);
            break;
    }
}

// Turns only when the signs differ: FaceX 1 with a request of -1 gives -1 and turns, while 1 with
// 1 returns. A FaceX of 0 also returns, so the animator has to start out facing a side.
void CharacterDodaz::TurnAnimator(float faceX) {
    if (cachedAnimator->GetFloat("FaceX") * faceX >= 0) return;
    cachedAnimator->SetTrigger("Turn");
    cachedAnimator->SetFloat("FaceX", faceX);
}

// Does not look at the animation. A known action counts as done at once, and an unknown number is
// an error.
TaskStatus CharacterDodaz::GetExecutingCommandStatusAction(int actionId) {
    return std::ranges::count(GetCommandableActionIDs(), actionId) > 0 ? TaskStatus::Success : TaskStatus::Error;
}

std::span<const int> CharacterDodaz::GetCommandableActionIDs() {
    // Built at the first call and kept for the whole run, so the returned span stays valid. The
    // names and tooltips below work the same way.
    static const std::vector<int> ids = EnumUtil::GetIntValues<ActionID>();
    return ids;
}

std::span<const std::string> CharacterDodaz::GetCommandableActionNames() {
    static const auto names = EnumUtil::GetStringsFromAttribute<ActionID, EnumNameAttribute>();
    return names;
}

std::span<const std::string> CharacterDodaz::GetCommandableActionTooltips() {
    static const auto tooltips = EnumUtil::GetStringsFromAttribute<ActionID, EnumTooltipAttribute>();
    return tooltips;
}

}  // namespace kelbot
