#pragma once

#include "core/pools/poolable_object.hpp"
#include "player/dust/dust_messages.hpp"
#include "player/dust/dust_roles.hpp"
#include "util/objects/cached_position.hpp"

namespace engine {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace kelbot {

class DustColorSchemes;
class DustSettings;
class KelbotCameraController;
class Lifetime;

/// One pooled piece of dust. It lies about as a loose body, freezes while it rests far from the camera, flies into the
/// nozzle of a sweeper, or whirls round a catcher; and it announces each change on the message bus.
class Dust : public Component,
             public IPoolableListener,
             public ICachedRigidbody2D,
             public IEventMessageSubscriber<DustOwnerDeadEventMessage> {
public:
    enum class StateID { Despawn, Normal, Swept, PartsAnim, Catched };
    /// `Fancy`, `Leaf` and `Iron` each charge one of the robot's skills.
    enum class DustType { Core, Fancy, Leaf, Iron, Undef = 9999 };

    static constexpr float GRAVITY_SCALE_WHILE_SWEPT = 0;
    static constexpr float DRAG_WHILE_SWEPT = 10;
    /// The `itemCollectionId` of the dust that scores.
    static constexpr std::string_view PlainDustId = "d000";

    static void Describe(Type<Dust>& type);

    Ref<Rigidbody2D> cachedRigidbody2D() const override { return _cachedRigidbody2D; }
    /// Whether it lay in the camera's awake rectangle when it last looked.
    bool visible() const { return _visible; }
    bool CanSweep() const { return state == StateID::Normal; }
    bool IsSwept() const { return dustSweeper != nullptr; }
    bool CanCatch(const IDustCatcher*) const { return state == StateID::Normal; }
    bool IsCatched() const { return state == StateID::Catched; }
    /// The body's position.
    Vector3 posiiton() const;

    void StartSwept(IDustSweeper* sweeper);
    void StartCatched(IDustCatcher* newCatcher);
    void EndCatched();
    /// Stops listening for the death of an owner.
    void EndCatchedPostprocess();
    /// The pick-up animation must end by calling this, or the piece never returns to its pool.
    void EndPartsAnimation();

    void Bind(PoolableObject& poolable) override;
    void UnBind(PoolableObject& poolable) override;
    void OnEvent(DustOwnerDeadEventMessage message) override;

    // What the step and frame hooks read comes first, so that a piece's hooks find it on one or two lines of memory.
    StateID state = StateID::Despawn;

private:
    bool _visible = false;
    Ref<KelbotCameraController> cameraController;

public:
    Ref<Rigidbody2D> _cachedRigidbody2D;
    Asset<DustSettings> settings;

    /// Takes the random colour and the random turn.
    Ref<SpriteRenderer> mainSpriteRenderer;
    std::vector<Ref<SpriteRenderer>> subSpriteRenderes;
    Ref<BoxCollider2D> boxCollider2D;
    Ref<Lifetime> lifetime;
    Ref<PoolableObject> poolableObject;
    Ref<TrailRenderer> trail;
    /// Optional: plays "PartsGet" when the piece arrives.
    Ref<Animator> m_PartsGetAnimator;
    DustType dustType = DustType::Undef;
    Asset<DustColorSchemes> dustColorSchemes;
    float baseScale = 0.5f;
    Curve randomScaleFrequency = Curve::EaseInOut(0, 0, 1, 1);
    float randomMinScale = 0.5f;
    float randomMaxScale = 1;
    bool randomSpriteRotate = true;
    /// The share of the way to its place in the whirl that a caught piece moves in a step.
    float catchSpring = 0.25f;

    /// Written by the spawner.
    std::string itemCollectionId;

private:
    void OnCreate() override { state = StateID::Despawn; }
    void OnFrame() override { HandleCameraVisiblityInfo(); }
    void OnFixedStep() override;
    bool AskAhead(Hook hook) const override;
    void OnDestroy() override;

    void OnAllocate();
    void OnSpawn();
    void OnDespawn();
    void OnRelease();
    void OnTimeout();

    void RandomizeLook();
    void LeavePlay();
    void StepNormal();
    void StepSwept();
    void StepCatched();

    /// True also when that sweeper has been destroyed since.
    bool HasFlight() const { return dustSweeper.InstanceId() != 0; }
    void EndSwept();
    void FailedSwept();
    void CloseFlight();
    void DropOutOfFlight();
    void BecomeNormal();
    void DoPartsAnimation();

    void ApplySorting(const std::string& layerName, int orderOffset);
    void SetCollisionEnable(bool enable);
    void HandleRigidbodySimulated(bool simulated);
    void HandleCameraVisiblityInfo();
    void SetVisible(bool value);

    // The template's values, which every spawn starts from.
    bool initialized = false;
    float initialRigidbody2DDrag = 0;
    float initialBoxColliderEdgeRadius = 0;
    float initialRigidibody2DGravityScale = 0;
    int initialMainSpriteRendererSordingOrder = 0;
    std::vector<int> initialSubSpriteRenderersSortingOrder;

    Ref<IDustSweeper> dustSweeper;
    float timeSweepStart = 0;
    Vector2 sweepStartPosition;
    Vector3 scaleBeforeSweep;
    Ref<IDustCatcher> catcher;
    /// The orbit: x and y are frequencies, z a speed and w an angle in degrees.
    Vector4 catcherStormNoise;
    std::vector<Ref<Collider2D>> cachedCollider2Ds;
};

}  // namespace kelbot
