/*
 * Follows two life cycles step by step: an effect placed by a death command, and characters made
 * by a spawner that replaces the dead. The effect goes back to its pool after each use, so traces
 * of an earlier parent would show in the next. The spawner is held back by a condition that the
 * test switches on.
 */
#include "character/character_test.hpp"
#include "character/death/character_spawner.hpp"
#include "character/death/death_sequence_commands.hpp"
#include "core/pools/poolable_object.hpp"
#include "engine/animation/constraints.hpp"
#include "stage/conditions/condition_base.hpp"

namespace kelbot {
namespace {

using DeathTest = CharacterTest;
using ParentUsage = DeathSequenceCommandSpawnVFX::ParentUsage;

/// Holds while it is enabled.
class EnabledCondition : public ConditionBase {
public:
    bool Check() override { return Enabled(); }
};

ENGINE_SUBTYPE(EnabledCondition);

TEST_F(DeathTest, APooledEffectFollowsOnlyTheParentOfItsCurrentUse) {
    AddFile("Puff.template.yaml", "components: [PoolableObject]");
    LoadYard("- {name: A, position: [1, 0]}\n- {name: B, position: [5, 0], rotation: 90}");
    DeathSequenceCommandSpawnVFX step;
    step.prefabVFX = Resources::LoadTemplate("Puff");
    step.localPosition = {2, 0};

    const struct {
        ParentUsage usage;
        const char* parent;
        Vector2 place;
    } uses[] = {{ParentUsage::Constraint, "A", {1, 0}},
                {ParentUsage::Parent, "A", {3, 0}},
                {ParentUsage::Constraint, "B", {5, 0}},
                {ParentUsage::Anchor, "B", {5, 2}}};
    // The offset (2, 0) is turned by the parent: under A at (1, 0) it gives (3, 0), while B's 90
    // degrees make it (0, 2) and so (5, 2). A Constraint use sits on the parent itself, without
    // the offset.
    for (const auto& use : uses) {
        step.parentUsage = use.usage;
        step.parent = &Find(use.parent).GetTransform();
        EXPECT_FALSE(step.Task().Step());
        Frames();
        PoolableObject& effect = *FindComponent<PoolableObject>();
        EXPECT_THAT(effect.GetTransform().Position().XY(), IsNear(use.place.x, use.place.y)) << &use - uses;
        EXPECT_EQ(effect.GetComponents<ParentConstraint>().size(), 1);
        // Once given back, the same instance serves the next round, and its constraint must be
        // reused, not doubled.
        effect.TriggerDespawnEvent();
    }
}

TEST_F(DeathTest, ASpawnerRefillsAfterADeathUpToItsLimit) {
    LoadYard(R"(
- name: Nest
  position: [3, 0]
  components:
    - EnabledCondition: {enabled: false}
    - CharacterSpawner: {characterPrefab: !asset Character/Plain, repeatLimit: 2, warmupInterval: 1, externalCondition: .})");
    CharacterSpawner& spawner = Get<CharacterSpawner>("Nest");
    EXPECT_EQ(spawner.repeatCount, 0);
    Get<ConditionBase>("Nest").SetEnabled(true);
    Wait(2);
    EXPECT_EQ(spawner.repeatCount, 1);
    EXPECT_NEAR(Where("Plain").x, 3, 0.01f);

    spawner.characterInstances.at(0)->RequireComponent<Health>().Kill();
    Wait(0.9);
    // The refill waits out the interval of 1 second again, so 0.9 is too soon.
    EXPECT_EQ(spawner.repeatCount, 1);
    Wait(0.2);
    spawner.characterInstances.at(0)->RequireComponent<Health>().Kill();
    Wait(2);
    // Two seconds would be time for a third, but the limit of 2 holds.
    EXPECT_EQ(spawner.repeatCount, 2);
}

}  // namespace
}  // namespace kelbot
