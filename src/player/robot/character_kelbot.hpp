#pragma once

#include "character/actor/character_ability.hpp"
#include "core/contracts/kelbot_game_event.hpp"
#include "core/contracts/robot_messages.hpp"
#include "engine/graph/variable.hpp"

namespace engine {
class BehaviourTreeOwner;
class CircleCollider2D;
class PhysicsMaterial2D;
class SortingGroup;
}  // namespace engine

namespace kelbot {

class CharacterDodaz;
class CharacterKelbotAbilitiy;
class CharacterKelbotBallPathRunner;
class CharacterKelbotDustStorage;
class CharacterKelbotMorphBall;
class CharacterKelbotPickable;
class CharacterKelbotSweeping;
class CharacterModelFacing;
class CharacterPhysics2D;
class CharacterPhysics2DHorizontalMovement;
class ConditionRectOverwrapsCamera;
class DustPushAgent;
class Hukidasi;
class KelbotDamageOnTouch;
class LifeGaugeController;
class PoolableObject;

enum class KelbotBallPhysicsMaterialType { PowerBall, OtherBall };

/// The robot's master ability. It links his other abilities, switches his body for the morph ball and runs his three
/// skills. Where he goes is decided by his graph.
class CharacterKelbot : public CharacterAbility,
                        public IEventMessageSubscriber<KelbotSettingsChangedEventMessage>,
                        public QFEventListener<KelbotGameEvent> {
public:
    enum class HorizontalMoveSpeedType { Walk, GoToMarker, Sweep };

    /// A sorting group's layer as it was when this was made. A group that is gone is left alone.
    struct SortingGroupDefault {
        explicit SortingGroupDefault(SortingGroup* group = nullptr);
        void SetDefaults() const { OverrideSortingLayerID(defaultSortingLayerID); }
        void OverrideSortingLayerID(int sortingLayerID) const;

        Ref<SortingGroup> sortingGroup;
        int defaultSortingLayerID = 0;
    };

    /// The same for a sprite's colour and layer.
    struct SpriteRendererDefault {
        explicit SpriteRendererDefault(SpriteRenderer& renderer);
        void SetDefaults() const;
        void OverrideColor(Color color) const;
        void OverrideSortingLayerID(int sortingLayerID) const;

        Ref<SpriteRenderer> spriteRenderer;
        Color defaultColor;
        int defaultSortingLayerID = 0;
    };

    static void Describe(Type<CharacterKelbot>& type);

    /// The enabled friendly robot and the enabled hostile one; null when there is none.
    static CharacterKelbot* Davoz() { return *davoz; }
    static CharacterKelbot* DarkDavoz() { return *darkDavoz; }

    CharacterDodaz* GetOwner() const { return owner; }
    void SetOwner(CharacterDodaz* hero);
    // A robot that no hero made answers these two with his own place.
    Vector3 GetOwnerWorldPosition() const;
    Vector3 GetWarpToTargetWorldPosition() const;
    Vector3 GetCenerOfMorphBallWorldPosition() const;
    Ref<kelbot::Hukidasi> Hukidasi() const { return m_hukidasi; }

    bool PickableIsNone() const;
    bool PickableIsLifted() const;
    bool PickableIsThrown() const;
    /// Whether the ball is in a state in which it does damage.
    bool IsBreakSpeed() const;

    void ChangeHorizontalMoveSpeed(HorizontalMoveSpeedType speedType);
    /// The walk keeps its speed until the next `ChangeHorizontalMoveSpeed`.
    void ApplySettings(const KelbotSettings& newSettings);

    void SetRigidbodyFreezeRotateZ(bool freeze);
    void SetBallPhysicsMaterialType(KelbotBallPhysicsMaterialType materialType);
    void SetBallCollidersEnabled(bool enabled);
    void SetNonBallCollidersEnabled(bool enabled);
    void SetRigidbodyKinematic(bool kinematic);
    void SetRigidbodyGravityEnable(bool enable);
    void OverrideAllSpriteRenderers(Color color, int sortingLayerID);
    void SetAllSpriteRenderesDefault();

    void BeginShockwave();
    /// An effect only: his health is not touched.
    void BeginInvulnerable();
    void EndInvulnerable() {}
    void BeginSuperSweep();

    void Initialization() override;
    void LateProcessAbility() override;
    void OnEvent(KelbotSettingsChangedEventMessage message) override;
    void OnQFEvent(KelbotGameEvent event) override;

    Ref<CharacterPhysics2D> characterPhysics2D;
    Ref<BehaviourTreeOwner> behaviourTreeOwner;
    Ref<VantorControllerPhysics2D> vantorControllerPhysics2D;
    Ref<CharacterPhysics2DHorizontalMovement> horizontalMovement;
    Ref<Animator> animator;
    Ref<KelbotDamageOnTouch> shockwaveRing;
    Ref<CharacterKelbotSweeping> sweeping;
    Ref<CharacterKelbotPickable> pickable;
    Ref<CharacterModelFacing> modelFacing;
    Ref<CharacterKelbotDustStorage> dustStorage;
    Ref<CharacterKelbotMorphBall> morphBall;
    Ref<CharacterKelbotBallPathRunner> ballPathRunner;
    Ref<LifeGaugeController> lifeGaugeController;
    Ref<DustPushAgent> dustPushAgent;
    Ref<CircleCollider2D> ballCollider;
    std::vector<Ref<Collider2D>> nonBallColliders;
    Ref<KelbotDamageOnTouch> ballDamageOnTouch;
    Ref<ConditionRectOverwrapsCamera> conditionRectOverwrapsCamra;
    Ref<SortingGroup> sortingGroup;
    SortingGroupDefault sortingGroupDefault;
    std::vector<SpriteRendererDefault> allSpriteRendererDefaults;
    Asset<PhysicsMaterial2D> physicsMaterialLaserBall;
    Asset<PhysicsMaterial2D> physicsMaterialOtherBall;
    std::vector<Ref<CharacterKelbotAbilitiy>> kelbotAbilities;
    bool isHostile = false;
    Asset<KelbotSettings> settings;
    float walkSpeed = 0;
    float walkToMarkerSpeed = 0;
    float sweepWalkSpeed = 0;
    /// Toggled by the hero's call, and read by the graph.
    bool requestWait = false;
    Ref<CharacterDodaz> owner;
    Ref<kelbot::Hukidasi> m_hukidasi;
    Ref<PoolableObject> vfxOnInvinsible;
    Ref<Transform> vfxOnInvinsibleSpawnAnchor;
    /// The ring's scale where the curve is 1.
    float shockwaveRadius = 10;
    float shockwaveTime = 1.5f;
    Curve shockwaveScaleCurve = Curve::EaseInOut(0, 0, 1, 1);
    Ref<SceneObject> vfxOnCollect;
    Ref<Transform> vfxOnCollectSpawnAnchor;
    VariableRef<bool> blackboardOnHitEvent;
    VariableRef<bool> blackboardOnDeathEvent;
    VariableRef<bool> blackboardOnReviveEvent;
    float superSweepTime = 3;
    float superSweepRangeBonusScale = 3;

protected:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDeactivate() override;
    void OnCollisionEnter(const Collision2D& collision) override;
    void OnCollisionStay(const Collision2D& collision) override { OnCollisionEnter(collision); }
    void OnHit() override;
    void OnDeath() override;
    void OnRespawn() override;

private:
    Ref<CharacterKelbot>& Registration() const { return isHostile ? *darkDavoz : *davoz; }
    void BindBlackboard();

    Routine TaskHukidasiGoal();
    Routine TaskShockwave();
    Routine WaitInvulnerable();
    Routine TaskSuperSweep();
    void RestoreSweeping();

    static inline RunState<Ref<CharacterKelbot>> davoz;
    static inline RunState<Ref<CharacterKelbot>> darkDavoz;

    int runningSuperSweeps = 0;
    /// The sweep area's scale from before the first of the running super sweeps.
    Vector3 plainSweepAreaScale = Vector3::One;
};

}  // namespace kelbot
