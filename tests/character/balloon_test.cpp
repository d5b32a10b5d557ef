/*
 * Opens a speech balloon over a speaker, lets game time pass and checks which of its sprites are
 * found and where it hangs. The fixture gives its two animator states 0.1 seconds apiece and puts
 * a null among the icons. Shown() joins the names of the sprites it finds, so one string covers
 * frame and icon, and an empty one means that the balloon is closed.
 */
#include "character/balloon/hukidasi.hpp"
#include "character/character_test.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"

namespace kelbot {
namespace {

using Frame = Hukidasi::Frame;
using Icon = Hukidasi::Icon;

class BalloonTest : public CharacterTest {
protected:
    void SetUp() override {
        LoadYard(R"(
- name: Speaker
  children:
    - name: Balloon
      position: [0, 2]
      components:
        - Animator: {controller: {states: {out: {length: 0.1}, in: {length: 0.1}}}}
        - Hukidasi: {model: ., m_IconPoint: Blue, m_IconObject: Ouch, m_alpha: 0.5,
                     m_ap_ro_fukidashis: [Blue, Yellow], m_ap_ro_icons: [Ouch, null]}
      children:
        - {name: Blue, components: [SpriteRenderer]}
        - {name: Yellow, components: [SpriteRenderer]}
        - {name: Ouch, components: [SpriteRenderer]})");
        Frames(2);
    }
    Hukidasi& Balloon() { return Get<Hukidasi>("Balloon"); }
    std::string Shown() {
        std::string names;
        for (SpriteRenderer* sprite : Find("Balloon").GetComponentsInChildren<SpriteRenderer>())
            names += sprite->GetObject().Name();
        return names;
    }
};

TEST_F(BalloonTest, OpensWaitsAndClosesItselfDroppingCallsMeanwhile) {
    EXPECT_EQ(Shown(), "");
    Balloon().Open(Frame::Yellow, Icon::Damage, 1, true);
    Wait(0.5);
    Balloon().Close();
    Balloon().Open(Frame::Blue, Icon::None, 0, false);
    // At 0.9 seconds after the first Open() the yellow frame is still up, so neither call made at
    // 0.5 took effect. By 1.2 the one second and the closing animation are both over.
    Wait(0.4);
    EXPECT_EQ(Shown(), "YellowOuch");
    EXPECT_TRUE(Get<Animator>("Balloon").CurrentState().IsName("in"));
    EXPECT_EQ(Get<SpriteRenderer>("Ouch").color.a, 0.5f);
    Wait(0.3);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Get<Animator>("Balloon").CurrentState().IsName("out"));
}

TEST_F(BalloonTest, StaysOpenAndShowsNothingForAMissingSprite) {
    Balloon().Open(Frame::Blue, Icon::Goal, 0, false);
    Wait(0.5);
    Balloon().Open(Frame::Blue, Icon::Goal, 0, true);
    Wait(0.5);
    EXPECT_EQ(Shown(), "Blue");
}

TEST_F(BalloonTest, KeepsToTheEdgeOfTheViewWhileItsSpeakerIsOutside) {
    // Disabled, it tells what is in view and leaves the camera where it is.
    auto& controller = Find("Camera").AddComponent<KelbotCameraController>();
    controller.SetEnabled(false);
    controller.targetCamera = Camera::Main();
    MoveTo("Speaker", {40, 1});
    Steps();
    // The speaker's y of 1 plus the local offset of 2 gives 3, but x stops at about 12.44 instead
    // of following to 40.
    EXPECT_THAT(Where("Balloon"), IsNear(7 * 16 / 9.f, 3));
    MoveTo("Speaker", {2, 0});
    Steps();
    EXPECT_THAT(Where("Balloon"), IsNear(2, 2));
}

}  // namespace
}  // namespace kelbot
