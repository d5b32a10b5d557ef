/*
 * Runs small yards of jointed or linked objects through physics and checks where they end up. Each
 * test loads a scene from text, disturbs it, steps the simulation and compares the settled state
 * with the authored one.
 */
#include "character/character_test.hpp"
#include "character/joints/hinge_joint_spring_mortor.hpp"
#include "character/joints/model_tag.hpp"

namespace kelbot {
namespace {

using JointTest = CharacterTest;

TEST_F(JointTest, AHingeReturnsToItsAuthoredAngleTheShortWayAndSleeps) {
    for (const std::string settings : {"spring: 0, motorPower: 0, magical: 10", "spring: 0, motorPower: 200"}) {
        LoadYard(R"(
- name: Flap
  position: [0, 5]
  rotation: 178
  components: [Rigidbody2D: {gravityScale: 0}, BoxCollider2D, HingeJoint2D, HingeJointSpringMortor: {)" +
                 settings + "}]");
        // Going from -177 to 178 is 355 degrees the long way and 355 - 360 = -5 the short way,
        // which is what the spring must measure.
        Body("Flap").SetRotation(-177);
        Steps();
        EXPECT_NEAR(Get<HingeJointSpringMortor>("Flap").deltaAngle, -5, 0.01f);
        Wait(5);
        EXPECT_NEAR(Math::DeltaAngle(Body("Flap").Rotation(), 178), 0, 0.001f) << settings;
        EXPECT_TRUE(Body("Flap").IsSleeping()) << settings;
    }
}

TEST_F(JointTest, DetachedFollowersKeepTheirAuthoredOffset) {
    LoadYard(R"(
- name: Anchor
  position: [0, 5]
  children:
    - {name: Plain, position: [1, 0], components: [DetouchedConstraint: {autoDetouchOnStart: true}]}
    - name: Solid
      position: [2, 0]
      components: [Rigidbody2D: {bodyType: Kinematic}, DetouchedConstraint: {autoDetouchOnStart: true}])");
    Find("Anchor").GetTransform().SetPositionAndRotation({1, 4}, Quaternion::AroundZ(30));
    // Solid stays put until a step runs, because it no longer moves with Anchor.
    EXPECT_THAT(Where("Solid"), IsNear(2, 5));
    Steps(2);
    // Turned by 30 degrees, the offset (1, 0) becomes (0.866, 0.5), and adding Anchor's (1, 4)
    // gives (1.866, 4.5).
    EXPECT_THAT(Where("Plain"), IsNear(1.866f, 4.5f));
    EXPECT_THAT(Where("Solid"), IsNear(2.732f, 5));
    EXPECT_NEAR(Body("Solid").Rotation(), 30, 0.1f);
}

TEST_F(JointTest, ATagIsFoundDepthFirstEvenWhenInactive) {
    LoadYard(R"(
- name: Root
  components: [ModelTagRoot, ModelTag: {tagType: 1}]
  children:
    - children: [{name: Deep, active: false, components: [ModelTag]}]
    - {components: [ModelTag]})");
    const ModelTagRoot* root = Get<ModelTag>("Deep").GetModelTagRoot();
    // The unnamed second child holds the same default tag one level higher, so a breadth-first
    // search would return that one instead.
    EXPECT_EQ(root->GetTagged(ModelTagRoot::TagZangaiType::OnDeath_Effect_Explobe_SpawnPoint),
              &Find("Deep").GetTransform());
}

}  // namespace
}  // namespace kelbot
