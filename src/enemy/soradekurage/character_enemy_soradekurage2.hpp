#pragma once

#include "enemy/base/character_enemy.hpp"
#include "enemy/soradekurage/jellyfish.hpp"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace kelbot {

class CharacterDodaz;
class Rope2D;

/// The jellyfish that throws ropes at the first hero it sees, and reels him in until they wear out.
class CharacterEnemySoradekurage2 : public CharacterEnemy, public Jellyfish {
public:
    /// Distances are in units and times in seconds.
    struct RopeConfig {
        static void Describe(Type<RopeConfig>& type);

        Ref<Rope2D> rope2d;
        Ref<LineRenderer> ropeRenderer;
        Ref<Transform> ropeHandTransform;
        /// How long the hand takes to fly to the hero. The pull does not wait for it.
        float connectDelayTime = 1;
        bool connected = true;
        float ropeSegmentLengthScaleOnDisconnect = 0.25f;
        /// It is slack up to here.
        float ropeBaseLength = 1;
        /// The stretch at which it wears fastest.
        float ropeOvershootDistance = 2;
        /// The speed that each unit of stretch gives the hero in every fixed step.
        float springPower = 1;
        float lifetime = 0;
        /// Grows only while it holds.
        float lifetimePassed = 0;
        float initialRopeSegmentLength = 0;
        float disconnectTime = 2;
    };

    static void Describe(Type<CharacterEnemySoradekurage2>& type);

    CharacterEnemySoradekurage2() : Jellyfish(1) {}

    void Initialization() override;

    /// Where its line of sight starts.
    Ref<Transform> playerCatchRaycastAnchor;
    std::vector<RopeConfig> ropeConfigs = std::vector<RopeConfig>(3);
    /// A fully stretched rope wears this much faster again.
    float lockdownTimeBonusScale = 2;
    bool deadComplete = false;
    /// The hero it has seen.
    Ref<CharacterDodaz> dodaz;

    // Only stored.
    float ropeMaxDistance = 5.5f;
    float lockdownRopeExtraLength = 2;
    float lockdownTimeout = 10;
    float lockdownTimeRemain = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { Swell(); }
    void OnFixedStep() override;
    /// The graph hears of no hit.
    void OnHit() override;

private:
    void OnApproach(Collider2D& other) override;
    void OnPostDeath() override;
    void Hold(RopeConfig& rope, Vector2 heroToSelf);
    void MoveHand(const RopeConfig& rope) const;
    Routine CompleteDeath();

    bool completingDeath = false;
};

}  // namespace kelbot
