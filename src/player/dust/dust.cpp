/*
 * Carries a pooled piece of dust through its states. A spawn makes it `Normal`; from there
 * `StartSwept` sends it into a flight and `StartCatched` into a whirl, and `OnFixedStep` runs the
 * step that fits the state. An arrival or a timeout leads through `DoPartsAnimation` to the
 * despawn, while the loss of its sweeper or catcher makes the piece `Normal` again. `OnAllocate`
 * must run before the first spawn, since it saves the template's values that later resets start
 * from. Despawn and destruction both close in `LeavePlay`.
 */
#include "player/dust/dust.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/dust/dust_color_schemes.hpp"
#include "player/dust/dust_settings.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"
#include "util/components/lifetime.hpp"
#include "util/maths/bezier.hpp"
#include "util/maths/vector_util.hpp"
#include "util/physics/rigidbody_2d_util.hpp"

namespace kelbot {
namespace {

/// Slower than this, a piece far from the camera freezes.
constexpr float RestingSpeed = 0.001f;
// The time in which the pull towards the nozzle grows from 0 to 1. A piece that comes near enough
// arrives sooner.
constexpr float FlightSeconds = 0.5f;
/// How far along the curve a flight aims at its start.
constexpr float FlightLead = 0.1f;
/// Each piece draws a place of its own in the drawing order from this many, so that two never interleave.
constexpr int SortingOrderSpread = 1073741823;

}  // namespace

ENGINE_REGISTRATION = RegisterType<DustSettings, DataAsset>("DustSettings");

ENGINE_ENUM(Dust::StateID, Despawn, Normal, Swept, PartsAnim, Catched);
ENGINE_ENUM(Dust::DustType, Core, Fancy, Leaf, Iron, Undef);

ENGINE_TYPE(Dust, Component) {
    type.FIELD(mainSpriteRenderer).FIELD(subSpriteRenderes).FIELD(_cachedRigidbody2D).FIELD(boxCollider2D);
    type.FIELD(lifetime).FIELD(poolableObject).FIELD(trail).FIELD(m_PartsGetAnimator);
    type.FIELD(dustType).FIELD(settings).FIELD(dustColorSchemes);
    type.FIELD(baseScale).FIELD(randomScaleFrequency).FIELD(randomMinScale).FIELD(randomMaxScale);
    type.FIELD(randomSpriteRotate).FIELD(catchSpring);
    type.READABLE(itemCollectionId).READABLE(state).READABLE(visible).OPERATION(EndPartsAnimation);
}

Vector3 Dust::posiiton() const { return _cachedRigidbody2D->Position(); }

void Dust::Bind(PoolableObject& poolable) {
    poolableObject = &poolable;
    poolable.onAllocate.Add(this, &Dust::OnAllocate);
    poolable.onSpawn.Add(this, &Dust::OnSpawn);
    poolable.onDespawn.Add(this, &Dust::OnDespawn);
    poolable.onRelease.Add(this, &Dust::OnRelease);
}

void Dust::UnBind(PoolableObject& poolable) {
    poolable.onAllocate.Remove(this, &Dust::OnAllocate);
    poolable.onSpawn.Remove(this, &Dust::OnSpawn);
    poolable.onDespawn.Remove(this, &Dust::OnDespawn);
    poolable.onRelease.Remove(this, &Dust::OnRelease);
}

void Dust::OnAllocate() {
    // A second run would save values that spawns have already changed, append the sprites' orders
    // again and subscribe twice.
    if (initialized) return Log::Error("THIS CAN NOT BE HAPPEN!", this);
    initialized = true;
    initialBoxColliderEdgeRadius = boxCollider2D->EdgeRadius();
    initialRigidibody2DGravityScale = _cachedRigidbody2D->GravityScale();
    initialRigidbody2DDrag = _cachedRigidbody2D->Drag();
    initialMainSpriteRendererSordingOrder = mainSpriteRenderer->sortingOrder;
    for (const auto& sprite : subSpriteRenderes) initialSubSpriteRenderersSortingOrder.push_back(sprite->sortingOrder);
    lifetime->onTimeout.Add(this, &Dust::OnTimeout);
}

void Dust::OnRelease() {
    if (lifetime) lifetime->onTimeout.Remove(this, &Dust::OnTimeout);
}

void Dust::OnSpawn() {
    // Comes first because it sets the sorting orders back to the template's; the random order
    // below is added to them and would otherwise pile up with each reuse.
    BecomeNormal();
    RandomizeLook();
    _cachedRigidbody2D->SetDrag(initialRigidbody2DDrag);
    lifetime->Initialize();
    HandleCameraVisiblityInfo();

    // All sprites of a piece get the same shift, which keeps their order among themselves: 0 and 1
    // with a shift of 500 become 500 and 501.
    const int order = Random::Range(0, SortingOrderSpread);
    mainSpriteRenderer->sortingOrder += order;
    for (const auto& sprite : subSpriteRenderes) sprite->sortingOrder += order;

    trail->SetEnabled(false);
    // By now the piece is `Normal` and has its size, so a listener may sweep or catch it at once.
    DustSpawnEventMessage::Trigger(this);
    if (m_PartsGetAnimator) m_PartsGetAnimator->SetEnabled(false);
}

void Dust::RandomizeLook() {
    Color color = Color::Black;
    dustColorSchemes->GetInfo(GetObject().GetScene().name, color);
    mainSpriteRenderer->color = color;
    if (randomSpriteRotate) mainSpriteRenderer->GetTransform().SetLocalEulerAngles({0, 0, Random::Range(0.f, 360.f)});

    const float share = randomScaleFrequency.Evaluate(Random::Value());
    // With the default values, a share of 0 gives 0.5 * 0.5 = 0.25 and a share of 1 gives 0.5 * 1
    // = 0.5.
    const float scale = baseScale * Math::LerpUnclamped(randomMinScale, randomMaxScale, share);
    GetTransform().SetLocalScale(Vector3::One * scale);
    // Starts from the saved radius, since scaling the current one would change it further with
    // every spawn.
    boxCollider2D->SetEdgeRadius(scale * initialBoxColliderEdgeRadius);
}

void Dust::OnDespawn() {
    if (trail) {
        trail->SetEnabled(false);
        // Drops the points of this life, so that the next spawn does not draw them again.
        trail->Clear();
    }
    LeavePlay();
}

/// A piece that goes with its scene is never despawned, but those who keep lists of dust must hear of it all the same.
void Dust::OnDestroy() {
    // A piece already in its pool has sent its despawn message and must not send a second one.
    if (state != StateID::Despawn) LeavePlay();
}

// The order matters: `EndSwept` needs the sweeper for its message, and the state is `Despawn`
// before listeners hear of it. `EndSwept` does nothing without a flight, so the subscription of a
// caught piece is ended separately.
void Dust::LeavePlay() {
    EndSwept();
    catcher = nullptr;
    EndCatchedPostprocess();
    SetVisible(false);
    state = StateID::Despawn;
    DustDespawnEventMessage::Trigger(this);
}

void Dust::OnTimeout() {
    // The lifetime calls again every frame, which would keep restarting the animation.
    if (state == StateID::PartsAnim) return;
    // A flight cut short by the timeout counts as failed, so its sweeper's side gets both the
    // failure and the end of the flight.
    if (HasFlight()) FailedSwept();
    // Leaves the piece subscribed to the death of its owner; `LeavePlay` ends that when the piece
    // despawns.
    if (IsCatched()) EndCatched();
    DoPartsAnimation();
}

void Dust::OnFixedStep() {
    switch (state) {
        case StateID::Normal: return StepNormal();
        case StateID::Swept: return StepSwept();
        case StateID::Catched: return StepCatched();
        case StateID::Despawn:
        case StateID::PartsAnim: return;
    }
}

bool Dust::AskAhead(Hook hook) const {
    if (hook != Hook::FixedStep) return true;
    // A loose piece steers its body and leaves its transform alone; one in flight or in a whirl moves its transform.
    const Rigidbody2D* body = _cachedRigidbody2D.UncheckedTarget();
    if (state == StateID::Normal && body) body->AskAheadForSteering();
    return state == StateID::Swept || state == StateID::Catched;
}

void Dust::StepNormal() {
    HandleRigidbodySimulated(true);
    Rigidbody2D& body = *_cachedRigidbody2D;
    const Vector2 velocity = body.Velocity();
    // Both sides are squared, which saves a root. The choice is made anew in each step, so a
    // frozen piece turns dynamic again in its first step after coming into view.
    const bool frozen = !_visible && velocity.SqrLength() < RestingSpeed * RestingSpeed;
    body.SetBodyType(frozen ? RigidbodyType2D::Static : RigidbodyType2D::Dynamic);

    // Written only when too fast, since a write wakes the body.
    const float maxSpeed = settings->maxSpeed;
    if (velocity.SqrLength() > maxSpeed * maxSpeed) body.SetVelocity(Vector2::ClampLength(velocity, maxSpeed));
}

// The state is not checked here, so ask `CanSweep` first: a second start would replace the sweeper
// without closing the first flight.
void Dust::StartSwept(IDustSweeper* sweeper) {
    // Without the saved template values, gravity, drag and sorting could not be restored after the
    // flight.
    if (!initialized) return;
    state = StateID::Swept;
    ApplySorting(settings->sweptSortingLayerName, settings->sweptOrderInSortingLayer);
    dustSweeper = sweeper;
    timeSweepStart = Time::Fixed();
    sweepStartPosition = _cachedRigidbody2D->Position();

    // As triggers, the colliders no longer block the piece, so it can fly through walls and other
    // dust.
    SetCollisionEnable(false);
    _cachedRigidbody2D->SetGravityScale(GRAVITY_SCALE_WHILE_SWEPT);
    _cachedRigidbody2D->SetDrag(DRAG_WHILE_SWEPT);
    HandleRigidbodySimulated(true);
    trail->SetEnabled(true);
    // The flight shrinks the piece; `DropOutOfFlight` needs this to give it back its size.
    scaleBeforeSweep = GetTransform().LocalScale();

    DustStartSweptEventMessage::Trigger(this, sweeper);
    EventMessageUtil::StartEventMessageSubscribe<DustOwnerDeadEventMessage>(this);
}

void Dust::StepSwept() {
    // The sweeper was destroyed without a message. No message is being delivered here, so the
    // piece can unsubscribe right away.
    if (!dustSweeper) {
        DropOutOfFlight();
        EndCatchedPostprocess();
        return;
    }
    HandleRigidbodySimulated(true);
    Rigidbody2D& body = *_cachedRigidbody2D;
    body.SetBodyType(RigidbodyType2D::Dynamic);

    // The squares make a slow start and a fast end. After 0.25 s, `time` is 0.5, `along` 0.25 and
    // `pull` 0.0625, and the aim lies at 0.35 of the curve. After 0.5 s the pull is 1 and the
    // piece is put on the nozzle.
    const float time = (Time::Fixed() - timeSweepStart) / FlightSeconds;
    const float along = Math::Clamp01(time * time);
    const float pull = along * along;
    const Vector3 aim = Bezier::GetBezierCurve3DPoint(sweepStartPosition, dustSweeper->ControlPosition(),
                                                      dustSweeper->NozzlePosition(), Math::Clamp01(along + FlightLead));
    const Vector2 position = Vector2::Lerp(body.Position(), aim, pull);
    GetTransform().SetLocalScale(Vector3::One * (1 - pull));
    body.SetPosition(position);

    if (Vector2::Distance(position, dustSweeper->DistanceRootPosition()) >= settings->sweepFinishDistance) return;
    // Must go out before `EndSwept`, which forgets the sweeper that the message names.
    DustSweptSuccessEventMessage::Trigger(this, dustSweeper);
    EndSwept();
    DoPartsAnimation();
}

void Dust::EndSwept() {
    // Also true for a sweeper that has been destroyed, so such a flight still gets its end message
    // and its unsubscription.
    if (!HasFlight()) return;
    CloseFlight();
    EventMessageUtil::EndEventMessageSubscribe<DustOwnerDeadEventMessage>(this);
}

void Dust::FailedSwept() {
    DustSweptFailedEventMessage::Trigger(this, dustSweeper);
    EndSwept();
}

void Dust::CloseFlight() {
    DustEndSweptEventMessage::Trigger(this, dustSweeper);
    dustSweeper = nullptr;
}

/// The sweeper is gone, so the piece is loose again. Unsubscribing is left to the caller.
void Dust::DropOutOfFlight() {
    DustSweptFailedEventMessage::Trigger(this, dustSweeper);
    CloseFlight();
    BecomeNormal();
    // `BecomeNormal` restores gravity but not drag. Only a flight changes the drag, so it is
    // undone here and on a spawn, and a whirl need not care.
    _cachedRigidbody2D->SetDrag(initialRigidbody2DDrag);
    GetTransform().SetLocalScale(scaleBeforeSweep);
    trail->SetEnabled(false);
}

void Dust::BecomeNormal() {
    state = StateID::Normal;
    ApplySorting(settings->normalSortingLayerName, settings->normalOrderInSortingLayer);
    _cachedRigidbody2D->SetGravityScale(initialRigidibody2DGravityScale);
    HandleRigidbodySimulated(true);
    SetCollisionEnable(true);
}

void Dust::DoPartsAnimation() {
    // Without an animator there is nothing to wait for, and the piece despawns at once. Otherwise
    // it stays in `PartsAnim`, where it takes no steps and can be neither swept nor caught.
    if (!m_PartsGetAnimator) return poolableObject->TriggerDespawnEvent();
    m_PartsGetAnimator->SetEnabled(true);
    m_PartsGetAnimator->SetTrigger("PartsGet");
    state = StateID::PartsAnim;
}

void Dust::EndPartsAnimation() {
    if (m_PartsGetAnimator) poolableObject->TriggerDespawnEvent();
}

void Dust::StartCatched(IDustCatcher* newCatcher) {
    state = StateID::Catched;
    catcher = newCatcher;
    SetCollisionEnable(false);
    _cachedRigidbody2D->SetGravityScale(0);
    // Gives each piece an orbit of its own. The two frequencies lie between 1 and 11, so neither
    // is ever zero and the piece keeps moving on both axes.
    catcherStormNoise = {Random::Value() * 10 + 1, Random::Value() * 10 + 1, catcher->CycronSpeedRange().RandomValue(),
                         Random::Value() * 360};
    // `StepCatched` places the transform itself, so the physics must not move the body as well.
    HandleRigidbodySimulated(false);
    EventMessageUtil::StartEventMessageSubscribe<DustOwnerDeadEventMessage>(this);
}

void Dust::StepCatched() {
    // A catcher destroyed without a word would leave the piece hanging in the air for good.
    if (!catcher) {
        EndCatched();
        EndCatchedPostprocess();
        return;
    }
    // The piece may have been caught while it was frozen as a static body.
    _cachedRigidbody2D->SetBodyType(RigidbodyType2D::Dynamic);
    const Vector4& noise = catcherStormNoise;
    const float phase = Time::Fixed() * noise.z;
    // With a radius of 2, each axis swings between -2 and 2; the result is then turned by
    // `noise.w` and laid round the anchor.
    const Vector2 orbit = Vector2(std::sin(noise.x * phase), std::cos(noise.y * phase)) * catcher->TargetBagRadius();
    const Vector2 target = VectorUtil::Rotate(orbit, noise.w) + catcher->CatcherAnchor()->Position().XY();
    // At the default spring of 0.25, a gap of 1 to a resting target shrinks to 0.75, then 0.5625,
    // so the piece trails behind smoothly.
    GetTransform().SetPosition(Vector2::Lerp(GetTransform().Position(), target, catchSpring));
}

void Dust::EndCatched() {
    catcher = nullptr;
    BecomeNormal();
}

void Dust::EndCatchedPostprocess() { EventMessageUtil::EndEventMessageSubscribe<DustOwnerDeadEventMessage>(this); }

// The message reaches every subscribed piece, so one held by another owner must leave it alone.
void Dust::OnEvent(DustOwnerDeadEventMessage message) {
    if (state == StateID::Catched && catcher == message.ownerCatcher) {
        EndCatched();
    } else if (state == StateID::Swept && dustSweeper == message.ownerSweeper) {
        DropOutOfFlight();
    } else {
        return;
    }
    // The message is still being delivered, so the piece stays subscribed for now and puts itself
    // on the list for `EndCatchedPostprocess`.
    DustOwnerDeadEventMessage::willBeEndCatchedPostprocess().emplace_back(this);
}

// Writes the orders afresh from the saved ones, so repeated calls do not add up. `at` throws if
// sprites were added after `OnAllocate`.
void Dust::ApplySorting(const std::string& layerName, int orderOffset) {
    const SortingLayer layer = SortingLayer::Named(layerName);
    mainSpriteRenderer->sortingLayer = layer;
    mainSpriteRenderer->sortingOrder = initialMainSpriteRendererSordingOrder + orderOffset;
    for (std::size_t i = 0; i < subSpriteRenderes.size(); ++i) {
        subSpriteRenderes[i]->sortingLayer = layer;
        subSpriteRenderes[i]->sortingOrder = initialSubSpriteRenderersSortingOrder.at(i) + orderOffset;
    }
}

void Dust::SetCollisionEnable(bool enable) {
    const int count = Rigidbody2DUtil::GetAttachedCollidersSafe(*_cachedRigidbody2D, cachedCollider2Ds);
    // Goes by the returned count, as the buffer is reused from call to call.
    for (int i = 0; i < count; ++i) cachedCollider2Ds[i]->SetIsTrigger(!enable);
}

void Dust::HandleRigidbodySimulated(bool simulated) {
    // The steps call this each time; without the early return they would keep waking a body at
    // rest.
    if (_cachedRigidbody2D->Simulated() == simulated) return;
    _cachedRigidbody2D->SetSimulated(simulated);
    _cachedRigidbody2D->WakeUp();
}

void Dust::HandleCameraVisiblityInfo() {
    KelbotCameraController* camera = cameraController;
    if (!camera) cameraController = camera = KelbotCameraController::Instance();
    // With no camera the piece counts as visible, which keeps it from freezing.
    SetVisible(!camera || camera->GetDustAwakeRect().Contains(GetTransform().Position()));
}

void Dust::SetVisible(bool value) {
    if (_visible == value) return;
    _visible = value;
    DustVisibleChangedEventMessage::Trigger(this);
}

}  // namespace kelbot
