#pragma once

#include "core/contracts/commandable.hpp"
#include "enemy/base/enemy_damage_flash.hpp"
#include "engine/graph/variable.hpp"
#include "player/dust/dust_messages.hpp"
#include "player/dust/dust_roles.hpp"

namespace engine {
class Blackboard;
class Rigidbody2D;
}  // namespace engine

namespace kelbot {

class CharacterEnemy;
class CharacterPhysics2DFly;
class DustSpawner2OnDeath;
class Physics2DRelayTriggerEvent;
class Physics2DSensorBase;

/// The second base of both kinds of jellyfish: a bag that swells with the loose dust it catches and lets it go at
/// death, and the phases of flight that a graph commands.
class Jellyfish : public IDustCatcher,
                  public ICommandableSoradekurageAction,
                  public IEventMessageSubscriber<DustDespawnEventMessage>,
                  public EnemyDamageFlash {
public:
    Ref<Rigidbody2D> cachedRigidbody2D() const { return _cachedRigidbody2D; }

    float TargetBagRadius() const override { return targetBagRadius; }
    Ref<Transform> CatcherAnchor() const override { return catcherAnchor; }
    MinMax CycronSpeedRange() const override { return cycronSpeedRange; }

    void OnStartGround() override;
    void OnStartFly() override;
    void OnEscapeToSky() override;
    void OnStayInSky() override;
    void OnReturnToFlat() override;

    /// The bag keeps its size until the next catch.
    void OnEvent(DustDespawnEventMessage message) override;
    void CatchDust(Dust& dust);

    Ref<Rigidbody2D> _cachedRigidbody2D;
    Ref<CharacterPhysics2DFly> fly;
    Ref<Transform> catcherAnchor;
    /// Its local scale shows the bag's size.
    Ref<Transform> modelScale;
    Ref<CharacterEnemy> characterEnemy;
    Ref<Health> health;
    Ref<Physics2DRelayTriggerEvent> playerApproachSensorRelay;
    Ref<Physics2DRelayTriggerEvent> dustCatchSensorRelay;
    Ref<DustSpawner2OnDeath> dustSpawner2OnDeath;

    /// More pieces than these make the bag the next size.
    int catchedDustCountSmallToMiddle = 25;
    int catchedDustCountMiddleToLarge = 50;
    float bagRadiusSmall = 0.3f;
    float bagRadiusMiddle = 0.5f;
    float bagRadiusLarge = 0.7f;
    MinMax cycronSpeedRange{1, 2};
    float gravityOnGround = 1;
    float gravityOnFly = 0;
    Vector3 scaleOnAirSmall{0.5f, 0.5f, 0.5f};
    Vector3 scaleOnAirMiddle{0.75f, 0.75f, 0.75f};
    Vector3 scaleOnAirLarge = Vector3::One;
    /// The kick that each catch gives the bag's scale.
    Vector3 scaleAccelPerDust = Vector3::One;

    float currentBagRadius = 0;
    float targetBagRadius = 0;
    float bagRadiusSpeed = 0;
    Vector3 targetScale{0.5f, 0.5f, 0.5f};
    Vector3 scaleSpeed;
    std::vector<Ref<Dust>> catchedDusts;

    // Only stored.
    Ref<Physics2DSensorBase> playerSensor;
    Ref<Physics2DSensorBase> dustSensor;
    float escapeSpeed = 1;
    Vector3 scaleOnGround{0.5f, 0.5f, 0.5f};
    float altitude = 5;

protected:
    /// `maxScaleSpeed` limits what the kicks of many catches add up to.
    explicit Jellyfish(float maxScaleSpeed);

    template <class Kind>
    static void DescribeJellyfish(Type<Kind>& type) {
        type.FIELD(_cachedRigidbody2D).FIELD(fly).FIELD(catcherAnchor).FIELD(modelScale).FIELD(characterEnemy);
        type.FIELD(health).FIELD(playerSensor).FIELD(dustSensor).FIELD(playerApproachSensorRelay);
        type.FIELD(dustCatchSensorRelay).FIELD(dustSpawner2OnDeath).FIELD(catchedDustCountSmallToMiddle);
        type.FIELD(catchedDustCountMiddleToLarge).FIELD(bagRadiusSmall).FIELD(bagRadiusMiddle).FIELD(bagRadiusLarge);
        type.FIELD(cycronSpeedRange).FIELD(gravityOnGround).FIELD(gravityOnFly).FIELD(escapeSpeed);
        type.FIELD(scaleOnGround).FIELD(scaleOnAirSmall).FIELD(scaleOnAirMiddle).FIELD(scaleOnAirLarge);
        type.FIELD(scaleAccelPerDust).FIELD(currentBagRadius).FIELD(targetBagRadius).FIELD(bagRadiusSpeed);
        type.FIELD(targetScale).FIELD(scaleSpeed).FIELD(altitude);
        DescribeDamageFlash(type);
    }

    /// For the enable and disable hooks of `kind`, the component that this is a base of.
    void Connect(Component& kind, Blackboard* blackboard);
    void Disconnect(const Component& kind);
    /// Once a frame.
    void Swell();

    /// Something has entered the approach trigger, or stays in it.
    virtual void OnApproach(Collider2D& other) = 0;
    /// Lets the dust go, and catches none from then on.
    virtual void OnPostDeath();

    void ReportApproach() const { variableOnPlayerApproaching.SetValue(true); }
    /// The graph has finished showing the death.
    bool IsDeadComplete() const { return variableDeadComplete.Value(); }
    /// Emits its own dust and destroys `kind`'s object.
    void Burst(Component& kind) const;

private:
    void OnCatchTrigger(Collider2D& other);
    void ChooseBagSize();

    float maxScaleSpeed;
    bool burstOpen = false;
    VariableRef<bool> variableOnPlayerApproaching;
    VariableRef<bool> variableDeadComplete;
};

}  // namespace kelbot
