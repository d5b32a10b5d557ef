/*
 * Flies an enemy that patrols a zone and charges at the hero, using three nested state machines.
 * The main machine runs the strategy machine while Active, and the strategy machine runs the
 * attack machine while in Attack; leaving an outer state makes the machine inside it inactive.
 * Scouting picks `targetDodaz`, which the attack phases then use to aim. The states steer by
 * nudging velocity and rotation through the controller a little on each step. Cruising leads with
 * the body's down axis, but the charge leads with its up axis, hence the opposite 90 degree
 * offsets.
 */
#include "enemy/zazedave/character_enemy_zazedave.hpp"

#include "character/breakable/character_breakable_parts_controller.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/filters/filters.hpp"
#include "character/health/damage_on_touch.hpp"
#include "core/state_machine/state_machine_owner_util.hpp"
#include "enemy/base/enemy_sounds.hpp"
#include "player/hero/character_dodaz.hpp"
#include "util/components/animator_util.hpp"
#include "util/components/rect_zone.hpp"

namespace kelbot {
namespace {

using Self = CharacterEnemyZazedave;
using StateMachineOwnerUtil::AddState;

/// It flies on only while its heading is off by fewer degrees than this.
constexpr float headingTolerance = 60;
constexpr float lookAtTime = 0.5f;
constexpr float step = Time::FixedDelta();

// Degrees counterclockwise from the x axis, so straight up is 90. A zero vector gives 0.
float AngleOf(Vector2 direction) { return std::atan2(direction.y, direction.x) * Math::Rad2Deg; }

// The anchor runs from 0 to 1 across the zone. At -0.2 the way back is 1, at 1.3 it is -1, and at
// 0.5 it is 0.
int WayBackIn(float anchor) { return anchor < 0 ? 1 : anchor > 1 ? -1 : 0; }

}  // namespace

ENGINE_ENUM(CharacterEnemyZazedave::MainStateID, Inactive, Active, Damaged, Death);
ENGINE_ENUM(CharacterEnemyZazedave::StrategyStateID, Inactive, Scout, Attack);
ENGINE_ENUM(CharacterEnemyZazedave::AttackStateID, Inactive, Stalking, LookAtTarget, PreAttack, Forward, Attack,
            Retreat);

ENGINE_TYPE(CharacterEnemyZazedave, CharacterEnemy) {
    type.FIELD(settings).FIELD(playerSensor).FIELD(attackSensor).FIELD(breakableParts).FIELD(scoutableZone);
    type.FIELD(animatorZazedave).FIELD(damageOnTouch).FIELD(defaultRotate).FIELD(scoutDirection).FIELD(targetDodaz);
    type.READABLE(MainState).READABLE(StrategyState).READABLE(AttackState);
    DescribeDamageFlash(type);
}

void CharacterEnemyZazedave::Initialization() {
    CharacterEnemy::Initialization();
    BuildMainMachine();
    BuildStrategyMachine();
    BuildAttackMachine();
    // The inner machines start first because entering Active at once sends the strategy machine to
    // Scout.
    attackFsmOwner.Start(AttackStateID::Inactive, false);
    strategyFsmOwner.Start(StrategyStateID::Inactive, false);
    mainFsmOwner.Start(MainStateID::Active, true);
    InitializeDamageFlash(*this, *_health);
}

void CharacterEnemyZazedave::ApplySettings(const CharacterEnemyZazedaveSettings& newSettings) {
    const Vector3 own = GetTransform().LocalScale();
    const auto fit = [&](Physics2DSensorBase* sensor, float range) {
        // Dividing by the enemy's own scale cancels it out: a range of 6 under a scale of 2 needs
        // a local scale of 3. No axis of the enemy's scale may be zero.
        const Vector3 wanted{range / own.x, range / own.y, range / own.z};
        if (sensor && sensor->GetTransform().LocalScale() != wanted) sensor->GetTransform().SetLocalScale(wanted);
    };
    fit(playerSensor, newSettings.playerSensorRange);
    fit(attackSensor, newSettings.attackSensorRange);
}

void CharacterEnemyZazedave::OnHit() {
    // Only a survivor makes the hit sound; OnDeath plays another for the last hit.
    PlayHitSoundIfAlive(*_health);
    CharacterEnemy::OnHit();
}

void CharacterEnemyZazedave::OnDeath() {
    mainFsmOwner.ChangeState(MainStateID::Death);
    PlayEnemySound(SoundIndex::SE_ENEMY_DEATH);
}

// Whatever it runs into, hero or wall, ends the charge early and starts the strike. Collisions in
// other phases change nothing here.
void CharacterEnemyZazedave::OnCollisionEnter(const Collision2D&) {
    if (AttackState() != AttackStateID::Forward) return;
    attackFsmOwner.ChangeState(AttackStateID::Attack);
    _controller->SetVelocity(Vector2::Zero);
}

void CharacterEnemyZazedave::BuildMainMachine() {
    using enum MainStateID;
    mainFsmOwner.Clear();
    AddState(mainFsmOwner, Inactive, nullptr, nullptr, nullptr);
    // Death during an attack leaves Active, which stops the strategy machine, and that in turn
    // stops the attack machine.
    AddState(
        mainFsmOwner, Active, [this] { EnterActive(); }, [this] { strategyFsmOwner.Execute(); },
        [this] { strategyFsmOwner.ChangeState(StrategyStateID::Inactive); });

    const auto flinch = [this] {
        animatorZazedave->TriggerDamage();
        animatorZazedave->UpdateAnimator();
    };
    const auto dieAfterFlinch = [this] {
        if (animatorZazedave->IsFinishedPlayingDamage()) mainFsmOwner.ChangeState(Death);
    };
    AddState(mainFsmOwner, Damaged, flinch, dieAfterFlinch, nullptr);

    // Only the horizontal speed is braked, so the wreck can still fall.
    const auto brake = [this] { _controller->AddHorizontalVelocityTargetTo(0, step); };
    const auto vanish = [this] { Destroy(GetObject()); };
    // The object is destroyed on leaving Death, which happens when the breaking of the parts
    // reports back in EnterDeath.
    AddState(
        mainFsmOwner, Death, [this] { EnterDeath(); }, brake, vanish);
}

void CharacterEnemyZazedave::BuildStrategyMachine() {
    using enum StrategyStateID;
    strategyFsmOwner.Clear();
    AddState(strategyFsmOwner, Inactive, nullptr, nullptr, nullptr);
    AddState(strategyFsmOwner, Scout, this, nullptr, &Self::ExecuteScout, nullptr);
    // Every attack begins with Stalking, wherever the last one was broken off.
    AddState(
        strategyFsmOwner, Attack, [this] { attackFsmOwner.ChangeState(AttackStateID::Stalking); },
        [this] { ExecuteAttackStrategy(); }, [this] { attackFsmOwner.ChangeState(AttackStateID::Inactive); });
}

void CharacterEnemyZazedave::BuildAttackMachine() {
    using enum AttackStateID;
    const auto lookAtTarget = [this] {
        AimAtTarget();
        if (attackFsmOwner.StateTimeEllapsed() > lookAtTime) attackFsmOwner.ChangeState(PreAttack);
    };
    // A trigger takes effect only when the animator is next evaluated. Updating it here keeps
    // `windUp` from finding the wind-up not yet playing and charging at once.
    const auto beginWindUp = [this] {
        animatorZazedave->TriggerPreAttack();
        animatorZazedave->UpdateAnimator();
    };
    const auto windUp = [this] {
        AimAtTarget();
        if (!animatorZazedave->IsPlayingPreAttack()) attackFsmOwner.ChangeState(Forward);
    };
    const auto beginStrike = [this] {
        animatorZazedave->TriggerAttack();
        animatorZazedave->UpdateAnimator();
    };
    const auto strike = [this] { ExecuteStrike(); };

    attackFsmOwner.Clear();
    AddState(attackFsmOwner, Inactive, nullptr, nullptr, nullptr);
    AddState(attackFsmOwner, Stalking, this, nullptr, &Self::ExecuteStalking, nullptr);
    AddState(attackFsmOwner, LookAtTarget, nullptr, lookAtTarget, nullptr);
    AddState(attackFsmOwner, PreAttack, beginWindUp, windUp, nullptr);
    AddState(attackFsmOwner, Forward, this, nullptr, &Self::ExecuteForward, nullptr);
    AddState(attackFsmOwner, Attack, beginStrike, strike, nullptr);
    AddState(attackFsmOwner, Retreat, this, nullptr, &Self::ExecuteRetreat, nullptr);
}

void CharacterEnemyZazedave::EnterActive() {
    // Scouting adds the 90 degrees again, so inside the zone it turns back to the rotation it had
    // on becoming active.
    defaultRotate = _controller->GetRotation() - 90;
    strategyFsmOwner.ChangeState(StrategyStateID::Scout);
}

void CharacterEnemyZazedave::EnterDeath() {
    animatorZazedave->DisableAnimator();
    breakableParts->BreakParts([this] { mainFsmOwner.ChangeState(MainStateID::Inactive); });
    damageOnTouch->permit = false;
}

// An attack needs the hero both in the sensor and in the attack zone; with no such zone it only
// scouts. The early return leaves the turning of this step to the attack.
void CharacterEnemyZazedave::ExecuteScout() {
    const bool outside = UpdateScoutDirection();

    CharacterDodaz* dodaz = nullptr;
    if (Physics2DSensorUtil::TryGetDodazIfOverwrapping(*playerSensor, dodaz)) {
        targetDodaz = dodaz;
        const Collider2DZone* zone = AttackZone();
        if (zone && zone->OverlapPoint(dodaz->GetCenterWorldPosition())) {
            strategyFsmOwner.ChangeState(StrategyStateID::Attack);
            return;
        }
    }
    TurnTo(SteerScout(outside) + 90, settings->scoutAngulerSpeed);
}

bool CharacterEnemyZazedave::UpdateScoutDirection() {
    const Vector2 anchor = scoutableZone->ConvertWorldPositionToAnchorPosition(_controller->GetWorldCenterOfMass());
    if (Rect(0, 0, 1, 1).Contains(anchor)) {
        scoutDirection = {};
        return false;
    }
    // While it touches a wall at either side it keeps its last direction, so that sliding along
    // the wall does not change its course. The direction can therefore still be zero outside the
    // zone.
    if (!_controller->State.IsCollidingRight && !_controller->State.IsCollidingLeft) {
        scoutDirection = {WayBackIn(anchor.x), WayBackIn(anchor.y)};
    }
    return true;
}

// Returns the heading to face, to which the caller adds 90. With a direction set, {-1, 1} gives
// 135, and contact with the ground lets it fly off before it has finished turning.
float CharacterEnemyZazedave::SteerScout(bool outside) {
    const CharacterEnemyZazedaveSettings& tuning = *settings;
    if (scoutDirection != Vector2Int{}) {
        const float direction = AngleOf({static_cast<float>(scoutDirection.x), static_cast<float>(scoutDirection.y)});
        Advance(direction, tuning.scoutForwardingSpeed, tuning.scoutForwardingAcceration,
                _controller->State.IsCollidingBelow);
        return direction;
    }

    const Vector2 toOrigin = ZoneOrigin() - _controller->GetWorldCenterOfMass();
    const float speed = outside ? tuning.scoutForwardingSpeed : tuning.scoutAdjustingSpeed;
    const float acceleration = outside ? tuning.scoutForwardingAcceration : tuning.scoutadjustingAcceration;
    // The wanted velocity is the remaining distance, capped at the speed. At a speed of 2 it flies
    // at 2 from 10 units away, but at 0.5 from half a unit away, and so settles at the origin
    // without overshooting much.
    _controller->AddVelocityTargetTo(Vector2::ClampLength(toOrigin, speed), acceleration * step);
    return outside ? AngleOf(toOrigin) : defaultRotate;
}

void CharacterEnemyZazedave::ExecuteAttackStrategy() {
    // This check is what lets the attack phases use `targetDodaz` without testing it themselves. A
    // target that is gone ends the attack.
    if (targetDodaz) {
        attackFsmOwner.Execute();
    } else {
        strategyFsmOwner.ChangeState(StrategyStateID::Scout);
    }
}

void CharacterEnemyZazedave::ExecuteStalking() {
    const float direction = DirectionToTarget();
    Advance(direction, settings->attackStalkingSpeed, settings->attackStalkingAcceration, false);
    TurnTo(direction + 90, settings->attackAngulerSpeed);

    if (Physics2DSensorUtil::IsOverwrappingDodaz(*attackSensor))
        attackFsmOwner.ChangeState(AttackStateID::LookAtTarget);
    const Collider2DZone* zone = AttackZone();
    // Tested after the sensor, so a hero outside the zone calls off the attack even when within
    // reach. Later phases do not look at the zone, so once aiming has begun the charge is seen
    // through.
    if (zone && !zone->OverlapPoint(targetDodaz->GetCenterWorldPosition())) {
        strategyFsmOwner.ChangeState(StrategyStateID::Scout);
    }
}

void CharacterEnemyZazedave::ExecuteForward() {
    // Forward is the body's up axis, which AimAtTarget has turned towards the hero. The course is
    // not corrected any more, so the hero can dodge it.
    _controller->AddRelacitveVelocityTargetTo({0, settings->attackForwardingSpeed},
                                              settings->attackForwardingAcceration * step);
    StopSpinning();
    if (attackFsmOwner.StateTimeEllapsed() > settings->attackForwardingTime) {
        attackFsmOwner.ChangeState(AttackStateID::Attack);
    }
}

void CharacterEnemyZazedave::ExecuteStrike() {
    _controller->AddRelacitveVelocityTargetTo(Vector2::Zero, settings->postAttackAcceration * step);
    StopSpinning();
    if (animatorZazedave->IsFinishedPlayingAttack()) attackFsmOwner.ChangeState(AttackStateID::Retreat);
}

// With a retreat of 1 second and a sleep of 0.5, it flies towards the origin until 1, brakes until
// 1.5 and then scouts again. It keeps its rotation throughout, and the change to Scout also resets
// the attack machine.
void CharacterEnemyZazedave::ExecuteRetreat() {
    const CharacterEnemyZazedaveSettings& tuning = *settings;
    const float time = attackFsmOwner.StateTimeEllapsed();
    const float endTime = tuning.retreatTime + tuning.retreatSleepTime;
    const float speedStep = tuning.attackForwardingAcceration * step;
    StopSpinning();
    if (time < tuning.retreatTime) {
        const Vector2 toOrigin = ZoneOrigin() - _controller->cachedRigidbody2D()->Position();
        _controller->AddVelocityTargetTo(Vector2::ClampLength(toOrigin, tuning.attackForwardingSpeed), speedStep);
    } else if (time < endTime) {
        _controller->AddVelocityTargetTo(Vector2::Zero, speedStep);
    } else if (time > endTime) {
        strategyFsmOwner.ChangeState(StrategyStateID::Scout);
    }
}

// The velocity is relative to the body, so it flies where it is facing and curves towards
// `direction` as TurnTo turns it. For direction 0 the wanted rotation is 90: at 40 it is 50
// degrees off and flies, at 20 it is 70 degrees off and brakes until it has turned further.
void CharacterEnemyZazedave::Advance(float direction, float speed, float acceleration, bool regardlessOfHeading) {
    const bool onCourse = std::abs(Math::DeltaAngle(direction + 90, _controller->GetRotation())) < headingTolerance;
    if (onCourse || regardlessOfHeading) {
        _controller->AddRelacitveVelocityTargetTo({0, -speed}, acceleration * step);
    } else {
        _controller->AddVelocityTargetTo(Vector2::Zero, acceleration * step);
    }
}

void CharacterEnemyZazedave::AimAtTarget() {
    // Minus 90 points the up axis at the hero: for a target straight to the right, the rotation is
    // -90. Stalking uses plus 90, so the body has to turn right round before it charges.
    TurnTo(DirectionToTarget() - 90, settings->attackAngulerSpeed);
    _controller->AddRelacitveVelocityTargetTo(Vector2::Zero, settings->scoutForwardingAcceration * step);
    StopSpinning();
}

void CharacterEnemyZazedave::TurnTo(float angle, float angularSpeed) {
    _controller->MoveRotationTargetTo(angle, angularSpeed * step);
}

// With no limit on the change, any spin, such as one from a collision, is gone in one step.
// Turning is left to TurnTo.
void CharacterEnemyZazedave::StopSpinning() { _controller->AddAngulerVelocityTargetTo(0, Math::Infinity); }

float CharacterEnemyZazedave::DirectionToTarget() const {
    return AngleOf(targetDodaz->GetCenterWorldPosition().XY() - _controller->cachedRigidbody2D()->Position());
}

// Uses the zone's initial matrix and not its current transform.
Vector2 CharacterEnemyZazedave::ZoneOrigin() const { return scoutableZone->initialMatrix.Translation(); }

// Looked up afresh on each call by tag and the settings' ID. It can be null, so callers must
// check.
Collider2DZone* CharacterEnemyZazedave::AttackZone() const {
    return Collider2DZone::GetZone(ZoneTag::Zazedave, settings->ZoneID());
}

ENGINE_TYPE(CharacterEnemyZazedaveSettings, Component) {
    type.FIELD(zazedave).FIELD(zoneID).FIELD(scoutForwardingSpeed).FIELD(scoutForwardingAcceration);
    type.FIELD(scoutAngulerSpeed).FIELD(scoutAdjustingSpeed).FIELD(scoutadjustingAcceration).FIELD(playerSensorRange);
    type.FIELD(attackStalkingSpeed).FIELD(attackStalkingAcceration).FIELD(attackSensorRange);
    type.FIELD(attackForwardingSpeed).FIELD(attackForwardingAcceration).FIELD(attackAngulerSpeed);
    type.FIELD(attackForwardingTime).FIELD(postAttackAcceration).FIELD(retreatTime).FIELD(retreatSleepTime);
}

void CharacterEnemyZazedaveSettings::OnValidate() {
    if (zazedave) zazedave->ApplySettings(*this);
}

ENGINE_TYPE(CharacterAnimatorEnemyZazedave, CharacterAnimatorBase) { type.FIELD(zazedave); }

void CharacterAnimatorEnemyZazedave::TriggerPreAttack() {
    animator->SetTrigger(ParameterHash::PRE_ATTACK);
    PlayEnemySound(SoundIndex::SE_ENEMY_BEE_ATTACK);
}

bool CharacterAnimatorEnemyZazedave::IsPlayingPreAttack() const {
    // The wind-up is the TURN state, so it is over as soon as the base layer's current state is
    // another one.
    return AnimatorUtil::IsPlayingCurrentState(*animator, StateHash::TURN, BASE_LAYER_INDEX);
}

bool CharacterAnimatorEnemyZazedave::IsFinishedPlayingAttack() const {
    // A normalized time of 1 is one full play. Not playing counts as finished too, so an
    // interrupted animation cannot hold the enemy in the strike.
    return AnimatorUtil::IsPassedNormalizedTimeOrNotPlaying(*animator, 1, StateHash::ATTACK, BASE_LAYER_INDEX);
}

bool CharacterAnimatorEnemyZazedave::IsFinishedPlayingDamage() const {
    return AnimatorUtil::IsPassedNormalizedTimeOrNotPlaying(*animator, 1, StateHash::DAMAGE, BASE_LAYER_INDEX);
}

ENGINE_SUBTYPE(ZazedaveStations);

}  // namespace kelbot
