/*
 * Ties the robot's parts together: it gathers his abilities, spreads the settings over them, and
 * forwards hits, deaths, revivals and contacts to the behaviour graph, the life gauge and the
 * morph ball. Initialization must come before settings are applied, as they are written straight
 * into the components it finds. Enabling binds the events, the blackboard and the sprite defaults,
 * and disabling releases the subscriptions and the damage check. The timed effects run as
 * routines, and the super sweep also shares a counter and a saved scale with OnDeactivate so that
 * it can be cut short.
 */
#include "player/robot/character_kelbot.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/animation/character_model_facing.hpp"
#include "character/balloon/hukidasi.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/health/kelbot_damage_on_touch.hpp"
#include "character/movement/character_physics_2d_horizontal_movement.hpp"
#include "core/pools/poolable_object.hpp"
#include "core/pools/shared_object_pool_by_prefab.hpp"
#include "engine/animation/animator.hpp"
#include "engine/graph/graph_owner.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_material_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/dust/character_kelbot_dust_storage.hpp"
#include "player/dust/character_kelbot_sweeping.hpp"
#include "player/dust/dust_push_agent.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/robot/character_kelbot_ball_path_runner.hpp"
#include "player/robot/character_kelbot_morph_ball.hpp"
#include "player/robot/character_kelbot_pickable.hpp"
#include "player/robot/kelbot_settings.hpp"
#include "stage/conditions/condition_rect_overwraps_camera.hpp"
#include "ui/hud/life_gauge.hpp"
#include "util/objects/component_util.hpp"
#include "util/objects/transform_util.hpp"

namespace kelbot {
namespace {

constexpr int SuperSweepMaxDustCount = 256;
constexpr int SuperSweepDustPerSecond = 128;
constexpr float InvulnerableSeconds = 10;

// A flag that was not bound, for want of a blackboard, is passed over. This raises the flag and
// does not lower it.
void Raise(VariableRef<bool>& flag) {
    if (flag) flag.SetValue(true);
}

void PlaceOn(SceneObject& effect, Transform& anchor) {
    // The parent comes first, because the reset works on values relative to it; the effect then
    // sits exactly on the anchor.
    effect.GetTransform().SetParent(&anchor);
    TransformUtil::ResetLocalPRS(effect.GetTransform());
}

}  // namespace

ENGINE_ENUM(KelbotBallPhysicsMaterialType, PowerBall, OtherBall);
ENGINE_ENUM(CharacterKelbot::HorizontalMoveSpeedType, Walk, GoToMarker, Sweep);

ENGINE_TYPE(CharacterKelbot, CharacterAbility) {
    type.FIELD(characterPhysics2D).FIELD(behaviourTreeOwner).FIELD(vantorControllerPhysics2D);
    type.FIELD(horizontalMovement).FIELD(animator).FIELD(shockwaveRing).FIELD(sweeping).FIELD(pickable);
    type.FIELD(modelFacing).FIELD(dustStorage).FIELD(morphBall).FIELD(ballPathRunner).FIELD(lifeGaugeController);
    type.FIELD(dustPushAgent).FIELD(ballCollider).FIELD(nonBallColliders).FIELD(ballDamageOnTouch);
    type.FIELD(conditionRectOverwrapsCamra).FIELD(sortingGroup);
    type.FIELD(physicsMaterialLaserBall).FIELD(physicsMaterialOtherBall).FIELD(isHostile).FIELD(settings);
    type.FIELD(walkSpeed).FIELD(walkToMarkerSpeed).FIELD(sweepWalkSpeed).FIELD(requestWait).FIELD(owner);
    type.FIELD(m_hukidasi).FIELD(vfxOnInvinsible).FIELD(vfxOnInvinsibleSpawnAnchor);
    type.FIELD(shockwaveRadius).FIELD(shockwaveTime).FIELD(shockwaveScaleCurve);
    type.FIELD(vfxOnCollect).FIELD(vfxOnCollectSpawnAnchor).FIELD(superSweepTime).FIELD(superSweepRangeBonusScale);
    type.READABLE(PickableIsNone).READABLE(PickableIsLifted).READABLE(PickableIsThrown).READABLE(IsBreakSpeed);
    type.OPERATION(ChangeHorizontalMoveSpeed).OPERATION(BeginShockwave).OPERATION(BeginInvulnerable);
    type.OPERATION(EndInvulnerable).OPERATION(BeginSuperSweep);
}

// Without a group the stored layer is 0 and is not applied, since the setter tests the group as
// well.
CharacterKelbot::SortingGroupDefault::SortingGroupDefault(SortingGroup* group)
    : sortingGroup(group), defaultSortingLayerID(group ? group->SortingLayerId() : 0) {}

void CharacterKelbot::SortingGroupDefault::OverrideSortingLayerID(int sortingLayerID) const {
    if (sortingGroup) sortingGroup->SetSortingLayerId(sortingLayerID);
}

// Takes the colour and layer as they are now, so it must be built before an override touches the
// renderer.
CharacterKelbot::SpriteRendererDefault::SpriteRendererDefault(SpriteRenderer& renderer)
    : spriteRenderer(&renderer), defaultColor(renderer.color), defaultSortingLayerID(renderer.SortingLayerId()) {}

void CharacterKelbot::SpriteRendererDefault::SetDefaults() const {
    OverrideColor(defaultColor);
    OverrideSortingLayerID(defaultSortingLayerID);
}

void CharacterKelbot::SpriteRendererDefault::OverrideColor(Color color) const {
    if (spriteRenderer) spriteRenderer->color = color;
}

void CharacterKelbot::SpriteRendererDefault::OverrideSortingLayerID(int sortingLayerID) const {
    if (spriteRenderer) spriteRenderer->SetSortingLayerId(sortingLayerID);
}

void CharacterKelbot::OnValidate() {
    ComponentUtil::SafeGetComponent(*this, behaviourTreeOwner);
    ComponentUtil::SafeGetComponent(*this, horizontalMovement);
    ComponentUtil::SafeGetComponent(*this, modelFacing);
    ComponentUtil::SafeGetComponent(*this, lifeGaugeController);
    ComponentUtil::SafeGetComponent(*this, conditionRectOverwrapsCamra);
}

void CharacterKelbot::Initialization() {
    // The type of the reference passed in decides which component is fetched. Each one also joins
    // `kelbotAbilities`, through which it is given this robot below.
    const auto collect = [this]<class Ability>(Ref<Ability>& ability) {
        ability = &RequireComponent<Ability>();
        kelbotAbilities.emplace_back(ability);
    };
    collect(sweeping);
    collect(pickable);
    collect(dustStorage);
    collect(morphBall);
    collect(ballPathRunner);

    CharacterAbility::Initialization();
    characterPhysics2D = GetComponent<CharacterPhysics2D>();
    vantorControllerPhysics2D = GetComponent<VantorControllerPhysics2D>();
    // Writes through the controller and `sweeping`, so it has to follow the lines that fetch them.
    ApplySettings(*settings);
    for (const auto& ability : kelbotAbilities) ability->SetKelbot(this);
}

// The three walking speeds are just stored here; the movement takes one up at the next
// ChangeHorizontalMoveSpeed. Mass, sweeping values and default face go directly to their
// components.
void CharacterKelbot::ApplySettings(const KelbotSettings& newSettings) {
    vantorControllerPhysics2D->cachedRigidbody2D()->SetMass(newSettings.mass);
    walkSpeed = newSettings.walkSpeed;
    walkToMarkerSpeed = newSettings.walkToMarkerSpeed;
    sweepWalkSpeed = newSettings.sweepWalkSpeed;
    sweeping->sweepRange = newSettings.sweepRange;
    sweeping->dustSweepPerSecond = newSettings.dustSweepPerSecond;
    sweeping->scanRange = newSettings.sweepScanRange;
    modelFacing->defaultFace = newSettings.defaultFace;
}

void CharacterKelbot::OnEvent(KelbotSettingsChangedEventMessage message) {
    // A robot that has not started yet applies them when he does.
    if (AbilityInitialized() && message.settings == settings.Get()) ApplySettings(*settings);
}

void CharacterKelbot::OnEnable() {
    CharacterAbility::OnEnable();
    EventMessageUtil::StartEventMessageSubscribe<KelbotSettingsChangedEventMessage>(this);
    EventRegister::QFEventStartListening<KelbotGameEvent>(this);
    Registration() = this;
    BindBlackboard();
    sortingGroupDefault = SortingGroupDefault(sortingGroup);
    // Inactive children are included, so that parts hidden at this moment also follow the colour
    // and layer overrides.
    for (SpriteRenderer* renderer : GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        allSpriteRendererDefaults.emplace_back(*renderer);
    }
    // The check captures this robot, which is why OnDisable takes it away again.
    if (ballDamageOnTouch) ballDamageOnTouch->m_checkFunc = [this] { return IsBreakSpeed(); };
}

void CharacterKelbot::BindBlackboard() {
    Blackboard* blackboard = behaviourTreeOwner ? behaviourTreeOwner->GetBlackboard() : nullptr;
    // Without a graph or a blackboard the event flags stay as they are, and Raise copes with
    // unbound ones.
    if (!blackboard) return;
    blackboardOnHitEvent = blackboard->GetVariable<bool>("OnHitEvent");
    blackboardOnDeathEvent = blackboard->GetVariable<bool>("OnDeathEvent");
    blackboardOnReviveEvent = blackboard->GetVariable<bool>("OnReviveEvent");
}

void CharacterKelbot::OnDisable() {
    EventRegister::QFEventStopListening<KelbotGameEvent>(this);
    EventMessageUtil::EndEventMessageSubscribe<KelbotSettingsChangedEventMessage>(this);
    CharacterAbility::OnDisable();
    Registration() = nullptr;
    if (ballDamageOnTouch) ballDamageOnTouch->m_checkFunc = nullptr;
}

void CharacterKelbot::OnDeactivate() {
    // His routines have been cut off, so none of them will put the vacuum back.
    if (std::exchange(runningSuperSweeps, 0) > 0 && sweeping && sweeping->sweepAreaRoot) RestoreSweeping();
}

void CharacterKelbot::LateProcessAbility() {
    if (!ballDamageOnTouch) return;
    // Touch damage is on while the rectangle check against the camera passes, and during a path
    // run even when it does not. The speed check from OnEnable is separate from this switch.
    ballDamageOnTouch->SetEnabled(conditionRectOverwrapsCamra->Check() || morphBall->IsStatePathRunning());
}

void CharacterKelbot::OnCollisionEnter(const Collision2D& collision) { morphBall->OnContact(collision); }

void CharacterKelbot::OnHit() {
    CharacterAbility::OnHit();
    Raise(blackboardOnHitEvent);
    lifeGaugeController->OnHealthChanged();
}

void CharacterKelbot::OnDeath() {
    CharacterAbility::OnDeath();
    Raise(blackboardOnDeathEvent);
}

void CharacterKelbot::OnRespawn() {
    CharacterAbility::OnRespawn();
    Raise(blackboardOnReviveEvent);
    lifeGaugeController->OnHealthChanged();
}

void CharacterKelbot::SetOwner(CharacterDodaz* hero) { owner = hero; }

// Falls back to the robot's own position when he has no owner, so callers get a usable point
// either way.
Vector3 CharacterKelbot::GetOwnerWorldPosition() const {
    return owner ? owner->GetFootWorldPosition() : GetTransform().Position();
}

Vector3 CharacterKelbot::GetWarpToTargetWorldPosition() const {
    return owner ? owner->GetHeadWorldPosition() : GetCenerOfMorphBallWorldPosition();
}

Vector3 CharacterKelbot::GetCenerOfMorphBallWorldPosition() const {
    // The offset is local to the collider, so the transform's scale and rotation apply to it: an
    // offset of (0, 0.5) at scale 2, unturned, lies 1 unit above the transform.
    return ballCollider->GetTransform().TransformPoint(ballCollider->Offset());
}

bool CharacterKelbot::PickableIsNone() const { return pickable->IsNone(); }

bool CharacterKelbot::PickableIsLifted() const { return pickable->IsLifted(); }

bool CharacterKelbot::PickableIsThrown() const { return pickable->IsBall(); }

// The laser ball, the power rolling ball and the path run count as fast enough to break things;
// this also decides whether the ball's touch does damage.
bool CharacterKelbot::IsBreakSpeed() const {
    return CharacterKelbotMorpthBallUtil::IsStateLaserBall(*morphBall) || morphBall->IsStatePowerRollingBall() ||
           morphBall->IsStatePathRunning();
}

void CharacterKelbot::ChangeHorizontalMoveSpeed(HorizontalMoveSpeedType speedType) {
    // Sets the stored walk speed and the current movement speed together, so that the two do not
    // disagree.
    const auto walkAt = [this](float speed) {
        horizontalMovement->WalkSpeed = speed;
        horizontalMovement->SetMovementSpeed(speed);
    };
    switch (speedType) {
        case HorizontalMoveSpeedType::Walk: return walkAt(walkSpeed);
        case HorizontalMoveSpeedType::GoToMarker: return walkAt(walkToMarkerSpeed);
        case HorizontalMoveSpeedType::Sweep: return walkAt(sweepWalkSpeed);
    }
}

void CharacterKelbot::SetRigidbodyFreezeRotateZ(bool freeze) {
    Rigidbody2D& body = *vantorControllerPhysics2D->cachedRigidbody2D();
    body.SetFreezeRotation(freeze);
    body.SetAngularVelocity(0);
    // A frozen body could not right itself: one frozen at 30 degrees would stay tilted. Unfreezing
    // keeps the rotation and clears the spin alone.
    if (freeze) body.SetRotation(0);
}

void CharacterKelbot::SetBallPhysicsMaterialType(KelbotBallPhysicsMaterialType materialType) {
    switch (materialType) {
        case KelbotBallPhysicsMaterialType::PowerBall: ballCollider->SetMaterial(physicsMaterialLaserBall); break;
        case KelbotBallPhysicsMaterialType::OtherBall: ballCollider->SetMaterial(physicsMaterialOtherBall); break;
        // An unknown type leaves before the controller is switched off and on, so that restart
        // follows a change of material and nothing else.
        default: return;
    }
    vantorControllerPhysics2D->SetEnabled(false);
    vantorControllerPhysics2D->SetEnabled(true);
}

void CharacterKelbot::SetBallCollidersEnabled(bool enabled) { ballCollider->SetEnabled(enabled); }

void CharacterKelbot::SetNonBallCollidersEnabled(bool enabled) {
    for (const auto& collider : nonBallColliders) collider->SetEnabled(enabled);
}

void CharacterKelbot::SetRigidbodyKinematic(bool kinematic) {
    vantorControllerPhysics2D->SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void CharacterKelbot::SetRigidbodyGravityEnable(bool enable) {
    // Enabling sets the scale to 1; it does not bring back an earlier value.
    vantorControllerPhysics2D->SetGravityScale(enable ? 1.f : 0.f);
}

// Overrides can follow one another freely, since the defaults were taken in OnEnable and are not
// touched here.
void CharacterKelbot::OverrideAllSpriteRenderers(Color color, int sortingLayerID) {
    sortingGroupDefault.OverrideSortingLayerID(sortingLayerID);
    for (const SpriteRendererDefault& sprite : allSpriteRendererDefaults) {
        sprite.OverrideColor(color);
        sprite.OverrideSortingLayerID(sortingLayerID);
    }
}

void CharacterKelbot::SetAllSpriteRenderesDefault() {
    sortingGroupDefault.SetDefaults();
    for (const SpriteRendererDefault& sprite : allSpriteRendererDefaults) sprite.SetDefaults();
}

void CharacterKelbot::OnQFEvent(KelbotGameEvent event) {
    if (event.EventName == "Goal") Start(TaskHukidasiGoal());
}

Routine CharacterKelbot::TaskHukidasiGoal() {
    m_hukidasi->UpdateDirection(GetTransform().Position());
    m_hukidasi->Open(kelbot::Hukidasi::Frame::Yellow, kelbot::Hukidasi::Icon::Goal, 5, true);
    // The balloon stays open for three seconds while the routine waits, without holding up the
    // game.
    co_await Seconds(3);
    m_hukidasi->Close();
}

void CharacterKelbot::BeginShockwave() {
    shockwaveRing->GetObject().SetActive(true);
    Start(TaskShockwave());
}

Routine CharacterKelbot::TaskShockwave() {
    // Time advances before the curve is read, so the last pass reads it at 1 or beyond: with a
    // duration of 1 and frames of 0.4 seconds, at 0.4, 0.8 and 1.2. A duration of zero skips the
    // loop, and with it the division, and just hides the ring.
    for (float time = 0; time < shockwaveTime;) {
        time += Time::Delta();
        const float scale = shockwaveRadius * shockwaveScaleCurve.Evaluate(time / shockwaveTime);
        shockwaveRing->GetTransform().SetLocalScale(Vector3::One * scale);
        co_await NextFrame();
    }
    shockwaveRing->GetObject().SetActive(false);
}

void CharacterKelbot::BeginInvulnerable() {
    SceneObject& effect = *SharedObjectPoolByPrefab::GetGlobal(vfxOnInvinsible.Get())->GetPooledSceneObject();
    PlaceOn(effect, *vfxOnInvinsibleSpawnAnchor);
    // The spawn event comes after the placing, so the pooled effect starts on the anchor and not
    // where it was last used.
    effect.RequireComponent<PoolableObject>().TriggerSpawnEvent();
    Start(WaitInvulnerable());
}

Routine CharacterKelbot::WaitInvulnerable() { co_await Seconds(InvulnerableSeconds); }

void CharacterKelbot::BeginSuperSweep() {
    PlaceOn(Instantiate(*vfxOnCollect), *vfxOnCollectSpawnAnchor);
    Start(TaskSuperSweep());
}

Routine CharacterKelbot::TaskSuperSweep() {
    sweeping->ignoreWall = true;
    sweeping->maxSweepableDustCount = SuperSweepMaxDustCount;
    sweeping->dustSweepPerSecond = SuperSweepDustPerSecond;
    // Runs can overlap, and just the first may save the scale. With a plain scale of 1 and a bonus
    // of 2, a second run would otherwise read 2 as the plain value and enlarge it to 4.
    if (runningSuperSweeps++ == 0) plainSweepAreaScale = sweeping->sweepAreaRoot->LocalScale();

    for (float time = 0; time < superSweepTime;) {
        time += Time::Delta();
        // Permission and scale are written again in each frame, so a change made elsewhere in the
        // meantime does not last.
        sweeping->PermitAbility(true);
        sweeping->sweepAreaRoot->SetLocalScale(plainSweepAreaScale * superSweepRangeBonusScale);
        // The area makes one full turn over the whole time; halfway through it stands at 180
        // degrees.
        sweeping->sweepAreaRoot->SetLocalEulerAngles({0, 0, time / superSweepTime * 360});
        co_await NextFrame();
    }
    --runningSuperSweeps;
    RestoreSweeping();
}

void CharacterKelbot::RestoreSweeping() {
    sweeping->sweepAreaRoot->SetLocalScale(plainSweepAreaScale);
    sweeping->sweepAreaRoot->SetLocalEulerAngles(Vector3::Zero);
    sweeping->ignoreWall = false;
    // The rate comes from the settings and not from a saved copy, so a value changed during the
    // sweep is the one that returns.
    sweeping->dustSweepPerSecond = settings->dustSweepPerSecond;
}

}  // namespace kelbot
