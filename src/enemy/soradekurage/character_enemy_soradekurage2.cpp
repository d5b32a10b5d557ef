/*
 * Holds a hero with ropes once a ray has shown that he is in plain view. OnApproach stores him,
 * and OnFixedStep then works through the ropes, where each one's lifetimePassed decides whether it
 * still pulls or has let go. A completed death hides the ropes and hands the burst to a coroutine.
 */
#include "enemy/soradekurage/character_enemy_soradekurage2.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/filters/filters.hpp"
#include "character/movement/character_physics_2d_fly.hpp"
#include "character/physics/trigger_relays.hpp"
#include "enemy/base/enemy_sounds.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "player/dust/dust_spawner2.hpp"
#include "player/hero/character_dodaz.hpp"
#include "stage/gimmicks/decor/rope_2d.hpp"
#include "util/layers/layer_masks.hpp"

namespace kelbot {
namespace {

using RopeConfig = CharacterEnemySoradekurage2::RopeConfig;

// The hand is optional, but each rope needs its renderer.
void Show(const RopeConfig& rope, bool shown) {
    if (rope.ropeHandTransform) rope.ropeHandTransform->GetObject().SetActive(shown);
    rope.ropeRenderer->SetEnabled(shown);
}

void LetGo(RopeConfig& rope) {
    // The exchange makes the release happen once: the end comes off the hero and the segment
    // length of that moment is kept.
    if (std::exchange(rope.connected, false)) {
        rope.rope2d->ropeEnd = nullptr;
        rope.initialRopeSegmentLength = rope.rope2d->lengthPerSegment;
    }
    const float blend = Math::Clamp01((rope.lifetimePassed - rope.lifetime) / rope.disconnectTime);
    rope.rope2d->lengthPerSegment =
        Math::Lerp(rope.initialRopeSegmentLength, rope.ropeSegmentLengthScaleOnDisconnect, blend);
    if (rope.ropeHandTransform) rope.ropeHandTransform->SetLocalScale(Vector3::One * blend);
}

Rigidbody2D& BodyOf(const CharacterDodaz& hero) { return *hero.characterPhysics2D->cachedRigidbody2D(); }

}  // namespace

void CharacterEnemySoradekurage2::RopeConfig::Describe(Type<RopeConfig>& type) {
    type.FIELD(rope2d).FIELD(ropeRenderer).FIELD(ropeHandTransform).FIELD(connectDelayTime).FIELD(connected);
    type.FIELD(ropeSegmentLengthScaleOnDisconnect).FIELD(ropeBaseLength).FIELD(ropeOvershootDistance);
    type.FIELD(springPower).FIELD(lifetime).FIELD(lifetimePassed).FIELD(initialRopeSegmentLength).FIELD(disconnectTime);
}

ENGINE_TYPE(CharacterEnemySoradekurage2, CharacterEnemy) {
    type.FIELD(playerCatchRaycastAnchor).FIELD(ropeConfigs).FIELD(lockdownTimeBonusScale).FIELD(deadComplete);
    type.FIELD(dodaz).FIELD(ropeMaxDistance).FIELD(lockdownRopeExtraLength).FIELD(lockdownTimeout);
    type.FIELD(lockdownTimeRemain);
    DescribeJellyfish(type);
}

void CharacterEnemySoradekurage2::Initialization() {
    CharacterEnemy::Initialization();
    InitializeDamageFlash(*this, *_health);
}

void CharacterEnemySoradekurage2::OnEnable() {
    Connect(*this, GraphBlackboard());
    lockdownTimeRemain = lockdownTimeout;
    CharacterEnemy::OnEnable();
}

void CharacterEnemySoradekurage2::OnDisable() {
    Disconnect(*this);
    CharacterEnemy::OnDisable();
}

void CharacterEnemySoradekurage2::OnHit() { PlayHitSoundIfAlive(*_health); }

void CharacterEnemySoradekurage2::OnPostDeath() {
    Jellyfish::OnPostDeath();
    PlayEnemySound(SoundIndex::SE_ENEMY_JELLYFISH_BURST);
}

void CharacterEnemySoradekurage2::OnApproach(Collider2D& other) {
    CharacterDodaz* hero = nullptr;
    if (!FilterTrigger2D::TryGetDodaz(&other, hero)) return;
    const Vector2 eye = playerCatchRaycastAnchor->Position();
    const Vector2 toHero = hero->GetCenterWorldPosition().XY() - eye;
    std::array<RaycastHit2D, 4> hits;
    // The ray stops at the hero's centre, so nothing behind him counts.
    const int count =
        Physics2D::Raycast(eye, toHero.Normalized(), hits, toHero.Length(), LayerMasks::PlayerSensorRaycast());
    // The hero must be the first thing hit; a wall in front of him hides him. The count is tested
    // first, because hits[0] means nothing without a hit.
    if (count == 0 || !FilterTrigger2D::TryGetDodaz(hits[0].collider, hero)) return;
    ReportApproach();
    // No function here clears this again, so the ropes keep hold even when he leaves the sensor or
    // gets behind cover.
    dodaz = hero;
}

void CharacterEnemySoradekurage2::OnFixedStep() {
    const bool dead = IsDeadComplete();
    if (dead || !dodaz) {
        for (const RopeConfig& rope : ropeConfigs) Show(rope, false);
        // This branch runs in every fixed step after the death, and the exchange lets only the
        // first of them start the coroutine.
        if (dead && !std::exchange(completingDeath, true)) Start(CompleteDeath());
        return;
    }
    // Points from the hero to the jellyfish, so the sign of its x is the direction of the pull.
    const Vector2 heroToSelf = _cachedRigidbody2D->Position() - BodyOf(*dodaz).Position();
    for (RopeConfig& rope : ropeConfigs) {
        if (rope.lifetimePassed > rope.lifetime) {
            LetGo(rope);
        } else {
            Hold(rope, heroToSelf);
        }
    }
}

void CharacterEnemySoradekurage2::Hold(RopeConfig& rope, Vector2 heroToSelf) {
    Show(rope, true);
    rope.rope2d->lengthPerSegment = rope.initialRopeSegmentLength;
    float wear = 1;
    // Within ropeBaseLength there is no pull and the rope wears at the plain rate. With the
    // defaults, a hero 2 units away stretches it by 1: he gains a speed of 1 towards the jellyfish
    // in this step, and wear is 1 + 0.5 * 2 = 2, so the rope ages twice as fast. From a stretch of
    // 2 on, wear stays at 3 while the pull goes on growing.
    if (const float stretch = heroToSelf.Length() - rope.ropeBaseLength; stretch > 0) {
        Rigidbody2D& hero = BodyOf(*dodaz);
        // The pull is horizontal only. The velocity is read afresh for each rope, so their pulls
        // add up.
        hero.SetVelocity(hero.Velocity() + Vector2(stretch * Math::Sign(heroToSelf.x) * rope.springPower, 0));
        wear += Math::Clamp01(stretch / rope.ropeOvershootDistance) * lockdownTimeBonusScale;
    }
    if (rope.ropeHandTransform) MoveHand(rope);
    rope.lifetimePassed += wear * Time::FixedDelta();
}

void CharacterEnemySoradekurage2::MoveHand(const RopeConfig& rope) const {
    Transform& hand = *rope.ropeHandTransform;
    // The hand is turned from the end of the line back along its last piece. A line of fewer than
    // two points has no direction, and the hand keeps its rotation.
    if (const std::vector<Vector3>& line = rope.ropeRenderer->positions; line.size() >= 2) {
        const Vector3 back = line[line.size() - 2] - line.back();
        hand.SetRotation(Quaternion::AroundZ(std::atan2(back.y, back.x) * Math::Rad2Deg));
    }
    // A delay of 0 would divide by zero, so it counts as already arrived. The age includes the
    // extra wear, so a stretched rope also brings the hand in sooner.
    const float flight = rope.connectDelayTime > 0 ? rope.lifetimePassed / rope.connectDelayTime : 1;
    // Squaring makes the start slow. The step begins at the hand's present position: at half the
    // delay it covers a quarter of the distance left, and at the full delay it reaches the hero.
    hand.SetPosition(Vector3::Lerp(hand.Position(), dodaz->GetCenterWorldPosition(), flight * flight));
}

// Waits for the end of the frame, so the fixed step that starts it does not destroy the object it
// is running on. The flag is set before the burst for the same reason.
Routine CharacterEnemySoradekurage2::CompleteDeath() {
    co_await EndOfFrame();
    deadComplete = true;
    Burst(*this);
}

}  // namespace kelbot
