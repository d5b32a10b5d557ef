/*
 * Catches dust, grows with the amount caught and lets it all go at death, for each kind of
 * jellyfish. Relay touches lead to CatchDust, which adds a kick to the swelling speed and picks a
 * target size, and Swell then moves the model and the bag radius towards it over the frames.
 * Connect and Disconnect must be given the same component, because the listeners are stored and
 * removed under it.
 */
#include "enemy/soradekurage/jellyfish.hpp"

#include "character/movement/character_physics_2d_fly.hpp"
#include "character/physics/trigger_relays.hpp"
#include "enemy/base/character_enemy.hpp"
#include "enemy/base/enemy_sounds.hpp"
#include "engine/graph/blackboard.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "player/dust/dust.hpp"
#include "player/dust/dust_spawner2.hpp"
#include "util/collections/list_util.hpp"
#include "util/layers/layers.hpp"

namespace kelbot {
namespace {

constexpr float swellTime = 1;

// The speed carries over from one call to the next, so each smoothed value needs one of its own.
float Smooth(float current, float target, float& speed) {
    return Math::SmoothDamp(current, target, speed, swellTime, Math::Infinity, Time::Delta());
}

// Listening to the stay as well as the entry gives dust that could not be caught at first another
// chance while it still touches.
template <class Handler>
void ListenToTouches(Physics2DRelayTriggerEvent& relay, const Component& receiver, Handler handler) {
    const auto listener = [handler](Collider2D&, Collider2D& other) { handler(other); };
    relay.onTriggerEnter2D.Add(&receiver, listener);
    relay.onTriggerStay2D.Add(&receiver, listener);
}

void StopListening(Physics2DRelayTriggerEvent* relay, const Component& receiver) {
    // A relay may already be gone during teardown.
    if (!relay) return;
    relay->onTriggerEnter2D.RemoveAll(&receiver);
    relay->onTriggerStay2D.RemoveAll(&receiver);
}

}  // namespace

Jellyfish::Jellyfish(float maxScaleSpeed) : maxScaleSpeed(maxScaleSpeed) { catchedDusts.reserve(100); }

void Jellyfish::Connect(Component& kind, Blackboard* blackboard) {
    EventMessageUtil::StartEventMessageSubscribe<DustDespawnEventMessage>(this);
    characterEnemy->onPostDeath.Add(&kind, [this] { OnPostDeath(); });
    ListenToTouches(*playerApproachSensorRelay, kind, [this](Collider2D& other) { OnApproach(other); });
    ListenToTouches(*dustCatchSensorRelay, kind, [this](Collider2D& other) { OnCatchTrigger(other); });
    // Without a blackboard the touches and the death are still listened to; only the two variables
    // are left unset here.
    if (!blackboard) return;
    variableOnPlayerApproaching = blackboard->GetVariable<bool>("OnPlayerApproaching");
    variableDeadComplete = blackboard->GetVariable<bool>("DeadComplete");
}

void Jellyfish::Disconnect(const Component& kind) {
    EventMessageUtil::EndEventMessageSubscribe<DustDespawnEventMessage>(this);
    if (characterEnemy) characterEnemy->onPostDeath.RemoveAll(&kind);
    StopListening(playerApproachSensorRelay, kind);
    StopListening(dustCatchSensorRelay, kind);
}

void Jellyfish::OnStartGround() { _cachedRigidbody2D->SetGravityScale(gravityOnGround); }

void Jellyfish::OnStartFly() {
    _cachedRigidbody2D->SetGravityScale(gravityOnFly);
    PlayEnemySound(SoundIndex::SE_ENEMY_JELLYFISH_BALOON);
}

void Jellyfish::OnEscapeToSky() { fly->SetInput(Vector2::Up); }

void Jellyfish::OnStayInSky() { fly->SetInput(Vector2::Zero); }

void Jellyfish::OnReturnToFlat() { fly->SetInput(Vector2::Down); }

// Drops the pointer to dust that has despawned. The target size is not chosen again until the next
// catch.
void Jellyfish::OnEvent(DustDespawnEventMessage message) { std::erase(catchedDusts, message.dust); }

void Jellyfish::OnCatchTrigger(Collider2D& other) {
    if (!other.GetObject().HasTag(Tags::Dust)) return;
    if (Dust* dust = other.GetComponent<Dust>()) CatchDust(*dust);
}

void Jellyfish::CatchDust(Dust& dust) {
    // The only release is at the moment of death, so a later catch would be held for ever.
    if (burstOpen || !dust.CanCatch(this) || !ListUtil::AddIfNotExist(catchedDusts, &dust)) return;
    dust.StartCatched(this);
    // Swell smooths with this same speed, so a catch makes the body bulge even when the target
    // size stays the same. An infinite maxScaleSpeed sets no limit.
    scaleSpeed = Vector3::ClampLength(scaleSpeed + scaleAccelPerDust, maxScaleSpeed);
    ChooseBagSize();
}

// The limits are strict and the larger one wins. With limits of 10 and 30, a count of 10 is still
// small, 11 to 30 is middle and 31 is large.
void Jellyfish::ChooseBagSize() {
    const auto count = std::ssize(catchedDusts);
    const bool large = count > catchedDustCountMiddleToLarge;
    const bool middle = count > catchedDustCountSmallToMiddle;
    targetScale = large ? scaleOnAirLarge : middle ? scaleOnAirMiddle : scaleOnAirSmall;
    targetBagRadius = large ? bagRadiusLarge : middle ? bagRadiusMiddle : bagRadiusSmall;
}

void Jellyfish::Swell() {
    // With no time in the frame the scale would seem to have settled, and jump to its target.
    if (Time::Delta() == 0) return;
    const Vector3 scale = modelScale->LocalScale();
    const Vector3 smoothed{Smooth(scale.x, targetScale.x, scaleSpeed.x), Smooth(scale.y, targetScale.y, scaleSpeed.y),
                           Smooth(scale.z, targetScale.z, scaleSpeed.z)};
    // An unchanged result means the smoothing has become too fine to move the value. The scale is
    // then set exactly to its target, after which nothing more is written until something changes.
    if (smoothed != scale) {
        modelScale->SetLocalScale(smoothed);
    } else if (scale != targetScale) {
        modelScale->SetLocalScale(targetScale);
    }
    const float radius = Smooth(currentBagRadius, targetBagRadius, bagRadiusSpeed);
    currentBagRadius = radius != currentBagRadius ? radius : targetBagRadius;
}

void Jellyfish::OnPostDeath() {
    // Set before the message goes out, so dust freed by it cannot be caught again at once.
    burstOpen = true;
    DustOwnerDeadEventMessage::Trigger(static_cast<IDustCatcher*>(this));
}

void Jellyfish::Burst(Component& kind) const {
    // The spawner goes first, while the object still exists.
    dustSpawner2OnDeath->OnDeath();
    Destroy(kind.GetObject());
}

}  // namespace kelbot
