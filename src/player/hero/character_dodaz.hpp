/*
 * Declares the hero's hub, which holds references to his parts and answers for them. Other code
 * asks it for positions, movement and triggers, or sends it commands and advert messages, and the
 * work is passed to the part concerned. Initialization has to run before the smaller abilities use
 * their link back to this object. Collider lists for the time after a hit come from a pool that
 * the class owns.
 */
#pragma once

#include "character/actor/character_ability.hpp"
#include "core/contracts/ads_messages.hpp"
#include "core/contracts/commandable.hpp"
#include "core/events/event_message_manager.hpp"
#include "core/pools/plain_object_pool.hpp"

namespace engine {
// Names are enough for the references below. Code that looks inside these types belongs in the
// source file, which includes their headers.
class BehaviourTreeOwner;
class Material;
class Rigidbody2D;
class SpriteMask;
}  // namespace engine

namespace kelbot {

class CharacterDodazAbilitiy;
class CharacterDodazBacklogForFollower;
class CharacterDodazCallKelbot;
class CharacterDodazGun2;
class CharacterDodazMarkerDeploy;
class CharacterDodazPicker;
class CharacterDodazStartWithKelbot;
class CharacterDodazSweeping;
class CharacterKelbot;
class CharacterModelFacing;
class CharacterPhisics2DJump;
class CharacterPhysics2D;
class CharacterPhysics2DHorizontalMovement;
class LifeGaugeController;

/// The hero's master ability: the one object through which the rest of the game reaches him.
class CharacterDodaz : public CharacterAbility,
                       public ICommandableAction,
                       public IEventMessageSubscriber<AdsButtonEventMessage>,
                       public IEventMessageSubscriber<AdsBombEventMessage> {
public:
    // The values travel through ICommandableAction as plain ints, so renumbering an action changes
    // the meaning of any number stored elsewhere.
    enum class ActionID { Jump = 0, Landing = 10, TurnRight = 20, TurnLeft = 21, Lift = 30, Throw = 40 };

    static void Describe(Type<CharacterDodaz>& type);

    /// The enabled heroes.
    static const std::vector<Ref<CharacterDodaz>>& AllInstances();
    /// Null unless there is exactly one.
    static CharacterDodaz* TryGetInstance();

    /// Empty until his first fixed step has made it.
    Ref<CharacterKelbot> kelbot() const;

    Vector3 GetHeadWorldPosition() const { return headTransform->Position(); }
    Vector3 GetCenterWorldPosition() const { return centerTransform->Position(); }
    Vector3 GetFootWorldPosition() const;

    // The oldest entry of the trail that the robot follows.
    Vector3 GetLastBacklogWorldPosition() const;
    // True if a jump started from that entry's place, so a follower can jump at the same spot.
    bool GetLastBacklogJump() const;
    float GetLastBacklogTimestamp() const;

    float GetHorizontalMovementForce() const;
    bool IsSlowMoving() const;
    // Both triggers are answered by the part concerned, and nothing is stored here.
    bool TriggerGun() const;
    bool TriggerDeployMarker() const;

    bool Invincivle() const;
    // Sets the health's external flag, and a later call simply overwrites it. Calls are not
    // counted, so two callers that overlap can end each other's protection.
    void SetInvincivle(bool invincible);
    void SetRigidbodyGravityEnable(bool enable);
    void SetReloadProgress(float progress);
    // The progress sets how much of the bar shows, and chargeReady only picks its colour.
    void SetChargeProgress(float progress, bool chargeReady);
    /// One grant gives at most one bomb.
    void SetAdsBombEnable(bool enable) { m_adsBombEnable = enable; }

    void Initialization() override;
    void FixedProcessAbility() override;
    void OnPause() override;
    void OnUnPause() override;

    // Accepts any number. An unknown one is ignored when executed and reported as an error by the
    // status query.
    bool CanCommandAction(int) override { return true; }
    void ExecuteCommandAction(int actionId) override;
    TaskStatus GetExecutingCommandStatusAction(int actionId) override;
    std::span<const int> GetCommandableActionIDs() override;
    std::span<const std::string> GetCommandableActionNames() override;
    std::span<const std::string> GetCommandableActionTooltips() override;

    void OnEvent(AdsButtonEventMessage message) override;
    // Both messages can ask for the bomb, and they draw on the same single grant.
    void OnEvent(AdsBombEventMessage message) override;

    // OnValidate looks up many of these references on the hero's own object when they are empty.
    Ref<BehaviourTreeOwner> behaviourTreeOwner;
    Ref<Animator> cachedAnimator;
    Ref<CharacterPhysics2D> characterPhysics2D;
    Ref<CharacterPhysics2DHorizontalMovement> horizontalMovement;
    Ref<Health> health;
    Ref<CharacterPhisics2DJump> jump;
    Ref<CharacterDodazStartWithKelbot> startWithKelbot;
    Ref<CharacterDodazGun2> gun;
    Ref<CharacterDodazPicker> picker;
    Ref<CharacterDodazCallKelbot> callKelbot;
    Ref<CharacterDodazMarkerDeploy> markerDeploy;
    Ref<LifeGaugeController> lifeGaugeController;
    Ref<CharacterModelFacing> modelFacing;
    Ref<CharacterDodazSweeping> sweeping;
    Ref<Transform> headTransform;
    Ref<Transform> centerTransform;
    Ref<CharacterDodazBacklogForFollower> backlogForFollower;
    Ref<Transform> spawnAdsBombTransform;
    Ref<SpriteMask> reloadProgressMask;
    Ref<SpriteRenderer> reloadProgressSprite;
    /// Seconds for which he passes through an enemy that has hit him.
    float timeIgnoreCollisionAfterHitEnemy = 5;
    // Cleared by Initialization and used up by the first bomb.
    bool m_adsBombEnable = false;
    Ref<SceneObject> prefabAdsBomb;
    // Filled by Initialization with the parts that receive the link to this object.
    std::vector<Ref<CharacterDodazAbilitiy>> dodazAbilities;
    /// Without it there is no damage flash.
    Asset<Material> m_charaMat_org;
    // The hero's own copy, made at the start, which the damage flash changes.
    Asset<Material> m_charaMat_cpy;
    Ref<Transform> m_modelRoot;
    Curve damagedRedCurve;

protected:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnHit() override;
    void OnDeath() override;
    void OnRespawn() override;

private:
    using ColliderList = std::vector<Ref<Collider2D>>;

    void OnHitDetail(SceneObject* instigator);
    // Runs once per enemy hit, and several may be waiting at the same time.
    Routine IgnoreCollisionsWith(Ref<Rigidbody2D> enemyBody);
    ColliderList BorrowColliders(const Rigidbody2D& body, ColliderList& buffer);
    void RaiseOnBlackboard(std::string_view flag);
    void TurnAnimator(float faceX);
    void ShowProgress(float progress, Color color);
    void SpawnAdsBomb();

    // Scratch space for a single lookup, which the next hit overwrites. Nothing may rely on it
    // across a wait.
    ColliderList selfColliders = ColliderList(16);
    ColliderList enemyColliders = ColliderList(16);
    // Serves the hero's and the enemies' lists alike. Each waiting routine holds two of them until
    // it ends.
    DefaultNewObjectPool<ColliderList> collider2DListPool;
};

}  // namespace kelbot
