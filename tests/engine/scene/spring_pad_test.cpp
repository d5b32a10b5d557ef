// The component that docs/architecture.md shows as the style to follow, written out as it stands there, so that the
// layer keeps the common thing as short as it promises.
#include "engine/animation/animator.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "support/game_test.hpp"

namespace engine {
namespace {

/// Throws whatever lands on it straight up, then rests for a moment.
class SpringPad : public Component {
public:
    static void Describe(Type<SpringPad>& type);

    float speed = 12;
    float restTime = 0.5f;
    Ref<Animator> animator;
    Event<> onLaunched;

private:
    void OnCollisionEnter(const Collision2D& collision) override;
    Routine Rest();

    bool resting = false;
};

ENGINE_TYPE(SpringPad, Component) { type.FIELD(speed).FIELD(restTime).FIELD(animator).FIELD(onLaunched); }

void SpringPad::OnCollisionEnter(const Collision2D& collision) {
    if (resting || !collision.otherBody) return;
    collision.otherBody->SetVelocity({0, speed});
    animator->SetTrigger("Launch");
    onLaunched();
    Start(Rest());
}

Routine SpringPad::Rest() {
    resting = true;
    co_await Seconds(restTime);
    resting = false;
}

struct SpringPadTest : GameTest {
    SpringPadTest() {
        AddFile("Animators/SpringPad.animator.yaml", R"(
parameters: {Launch: trigger}
states:
  ready: {loop: true, length: 1, on: {Launch: launch}}
  launch: {length: 0.3, tracks: {.scale*: {0: [1.3, 0.7], end: 1}}, on: {end: ready}})");
        AddFile("Gimmicks/SpringPad.template.yaml", R"(
layer: Platforms
components:
  - BoxCollider2D: {size: [2, 0.5]}
  - SpringPad: {speed: 14, animator: Model}          # a path from this object
children:
  - name: Model
    components:
      - Animator: {controller: !asset Animators/SpringPad})");
        Load(R"(
- use: Gimmicks/SpringPad
  position: [31, 4]
  set: {SpringPad.speed: 18}
- {name: Crate, position: [31, 5], components: [BoxCollider2D, Rigidbody2D]}
- {name: Late, position: [40, 5], components: [BoxCollider2D, Rigidbody2D: {bodyType: Kinematic}]})");
        pad().onLaunched.Add([this] { ++launches; });
    }

    SpringPad& pad() { return Get<SpringPad>("SpringPad"); }

    int launches = 0;
};

TEST_F(SpringPadTest, ThrowsWhatLandsOnItAndThenRests) {
    Rigidbody2D& crate = Get<Rigidbody2D>("Crate");
    ASSERT_TRUE(Until([&] { return launches > 0; }, 1));
    EXPECT_NEAR(crate.Velocity().y, 18, 1);
    Frames();
    EXPECT_TRUE(Get<Animator>("Model").CurrentState().IsName("launch"));

    // One more that lands while it rests is not thrown.
    Rigidbody2D& late = Get<Rigidbody2D>("Late");
    late.SetBodyType(RigidbodyType2D::Dynamic);
    late.SetPosition({31, 4.8f});
    Wait(0.2);
    EXPECT_EQ(launches, 1);
    EXPECT_NEAR(late.Velocity().y, 0, 1);
    EXPECT_NEAR(late.Position().y, 4.75f, 0.05f);
}

}  // namespace
}  // namespace engine
