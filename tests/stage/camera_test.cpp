/*
 * Tests the camera rig of a stage together with what covers or tints the picture. The director
 * moves the camera through its behaviours: the first frame puts it at the start mark, then it
 * follows the hero within the level's bounds, and an announced boss intro takes over for a while.
 * Shakes, fades and post effects are triggered through events or static calls and must end by
 * themselves, even when they overlap.
 */
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/widgets/image.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"
#include "stage/camera/kelbot_camera_controller_state_machine.hpp"
#include "stage/conditions/condition_rect_overwraps_camera.hpp"
#include "stage/screen/kelbot_fade.hpp"
#include "stage/screen/post_effect.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

struct StageCamera : GameTest {
    StageCamera() {
        // The view is 14 units high and the level only 10, so a clamped camera always rests at y =
        // 5. The intro's times add up to 11 seconds.
        Load(R"(
- {name: Level, components: [LevelManager: {LevelBounds: {min: [0, 0], max: [100, 10]}}]}
- {name: Hero, position: [50, 2]}
- {name: Boss, position: [70, 4], components: [ConditionRectOverwrapsCamera]}
- use: Services/KelbotUICamera
- use: UI/Fader
- use: Stages/Parts/CameraRig
  set:
    Initialize/CameraControllerInitializeBehaviour.startTransform: Hero
    Follow/CameraControllerFollowPlayerBehaviour: {player: Hero, cameraOffset: [0, 0]}
    BossIntro/CameraControllerBossIntroBehaviour: {leapInTime: 3, focusTime: 5, leapOutTime: 3, zoomScale: 0.5})");
    }
    Camera& View() { return Get<Camera>("CameraRig/Camera"); }
    Vector2 Center() { return View().GetTransform().Position(); }
};

TEST_F(StageCamera, StartsAtItsMarkThenFollowsInsideTheLevel) {
    Frames();
    // The start mark is taken as it is: y is still 2, not yet fitted to the level.
    EXPECT_EQ(Center(), Vector2(50, 2));
    Find("Hero").GetTransform().SetPosition({-20, 2});
    Wait(3);
    // The hero is outside the level at -20. The camera stops where its left edge meets x = 0, half
    // a view width inside.
    EXPECT_NEAR(Center().x, 7 * 16 / 9.0, 1e-3);
    EXPECT_EQ(Center().y, 5) << "the view is taller than the level";
    EXPECT_FALSE(View().cullingMask.Contains(Layers::Index("UI")));
}

TEST_F(StageCamera, RectanglesHoldForAFixedStep) {
    Steps(5);
    KelbotCameraController& controller = *KelbotCameraController::Instance();
    const Rect visible = controller.GetVisibleRect();
    View().GetTransform().SetPosition({70, 5});
    // The rectangle is computed once per fixed step. No step has passed since the camera moved, so
    // callers still get the old one.
    EXPECT_EQ(controller.GetVisibleRect(), visible);
    EXPECT_EQ(controller.GetDustAwakeRect().Size(), visible.Size() + Vector2(4, 4));

    auto& onScreen = Get<ConditionRectOverwrapsCamera>("Boss");
    EXPECT_FALSE(onScreen.Check());
    onScreen.center = &onScreen.GetTransform();
    onScreen.expand = {16, 2};
    onScreen.CalcRect();
    // The size is centred on the boss at (70, 4), so the corner is at 70 - 8 and 4 - 1. The
    // visible rectangle from before the move ends at 62.44 and just overlaps it.
    EXPECT_EQ(onScreen.GetRect(), Rect(62, 3, 16, 2));
    EXPECT_TRUE(onScreen.Check());
}

TEST_F(StageCamera, AnIntroAnnouncedAtOnceVisitsTheBossAndComesBack) {
    // Announced before the first frame, so the intro must not get lost while the rig is still
    // starting.
    BossSystemEvent::TriggerIntro(&Find("Boss").GetTransform(), "Boss");
    Wait(6);
    // Six seconds in, the leap of 3 is over and the focus lasts until 8. The zoom scale of 0.5
    // halves the size of 7.
    EXPECT_EQ(Center(), Vector2(70, 4));
    EXPECT_EQ(View().orthographicSize, 3.5f);
    Wait(7);
    EXPECT_NEAR(Center().x, 50, 0.01);
    EXPECT_EQ(View().orthographicSize, 7);
}

TEST_F(StageCamera, TheDebugLayerHoldsTheCameraAndFollowingResumesAtOnce) {
    Wait(1);
    const Vector2 rest = Center();
    auto& director = Get<KelbotCameraControllerStateMachine>("CameraRig/Director");
    director.debugMode = true;
    Find("Hero").GetTransform().SetPosition({30, 2});
    Wait(1);
    EXPECT_EQ(Center(), rest);

    director.debugMode = false;
    // Two frames are too few to travel from 50 to 30, so the follow position must have been
    // updated during debug mode.
    Frames(2);
    EXPECT_NEAR(Center().x, 30, 0.01) << "the follow behaviour kept up meanwhile";
    EXPECT_EQ(Center().y, 5);
}

TEST_F(StageCamera, AShakeAlternatesAndFadesEvenWhilePaused) {
    Wait(1);
    const Vector2 rest = Center();
    Time::SetScale(0);
    CameraShakeEvent::Trigger(0.5f, {0, 1});
    Frames();
    const float first = Center().y - rest.y;
    Frames();
    // Offsets of opposite sign in neighbouring frames give a negative product, near -1 for an
    // amplitude of 1 that has hardly faded.
    EXPECT_LT(first * (Center().y - rest.y), -0.8f);
    Wait(0.5);
    EXPECT_EQ(Center(), rest);
}

TEST_F(StageCamera, AFadeGoesOnFromWhereItIsAndOnlyACoverIsKept) {
    Frames();
    const FadeMask& mask = Get<FadeMask>("Cover");
    KelbotFade::FadeOut(1, -1);
    Wait(0.5);
    KelbotFade::FadeIn(1, 0);
    Frames();
    // The new fade starts at the 0.5 that the old one had reached, and still takes its full second
    // from there.
    EXPECT_NEAR(mask.Alpha(), 0.5, 0.05);
    Wait(0.9);
    EXPECT_TRUE(KelbotFade::GetKelbotFade()->IsFade());
    Wait(0.2);
    EXPECT_FALSE(KelbotFade::GetKelbotFade()->IsFade());
    EXPECT_FALSE(Get<Image>("Cover").Enabled());

    KelbotFade::FadeOut(0, 1);
    Frames(2);
    const Material& material = *Get<Image>("Cover").material;
    EXPECT_EQ(material.GetFloat("_Alpha"), 1);
    EXPECT_TRUE(Get<Image>("Cover").Enabled());

    // The pattern's cells stay square when the window changes its shape.
    Screen::SetSize(600, 900);
    Frames(2);
    // The pattern keeps 16 columns. At a width of 600 a cell is 37.5 pixels, and 900 / 37.5 gives
    // 24 rows.
    EXPECT_EQ(material.MainTextureScale(), Vector2(16, 24));
    Screen::SetSize(1280, 720);
    Frames(2);
    EXPECT_EQ(material.MainTextureScale(), Vector2(16, 9));
}

TEST_F(StageCamera, TheEffectStaysUntilClearedAndOverlappingRunsDoNoHarm) {
    PostEffect::PostEffectForceSetting(Color::Gray);
    Wait(1);
    EXPECT_EQ(View().fullScreenMaterial->GetColor("_Color"), Color::Gray);
    EXPECT_EQ(View().fullScreenMaterial->GetFloat("_SamplingDistance"), 2);
    PostEffect::PostEffectIn(Color::Gray);
    Wait(0.3);
    // The second run starts 0.3 seconds into the first. Whichever ends first must not break the
    // other, and the material is gone once both are over.
    PostEffect::PostEffectIn(Color::Gray);
    Wait(0.6);
    EXPECT_FALSE(View().fullScreenMaterial);
}

}  // namespace
}  // namespace kelbot
