/*
 * Runs scene changes and fades on a live game, advancing frames and polling until the expected
 * state shows. Two tests cover the loading screen, with a target and without one. The other two
 * trigger the fader by events while time stands still, and step a group fade by hand.
 */
#include "core/scenes/loading_scene_manager.hpp"
#include "core/scenes/qf_fader.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

using SceneLoadingTest = GameTest;

TEST_F(SceneLoadingTest, GoesThroughTheLoadingScreenEvenFromAPause) {
    AddFile("Target.scene.yaml", "objects: [{name: Arrival}]");
    // The scale is 0 as in a pause; the load itself has to put it back to 1.
    Time::SetScale(0);
    LoadingSceneManager::LoadScene("Target");
    Frames();
    ASSERT_EQ(Scenes::Active().name, "LoadingScreen");
    EXPECT_EQ(Time::Scale(), 1);

    ASSERT_TRUE(Until([&] { return Find("Ready").ActiveSelf(); }, 0.7));
    EXPECT_EQ(Get<Image>("Bar/Fill").FillAmount(), 1);
    Wait(0.3);
    EXPECT_EQ(Get<CanvasGroup>("Ready").alpha, 1);
    EXPECT_EQ(Get<CanvasGroup>("Sweeping").alpha, 0);

    float cover = 0;
    ASSERT_TRUE(Until(
        [&] {
            // The fader can be absent in a frame, so the last alpha read is kept. Near 1 at the
            // end means that the scene changed behind full cover.
            if (FindObject("Fader")) cover = Get<CanvasGroup>("Fader").alpha;
            return Scenes::Active().name == "Target";
        },
        0.6));
    EXPECT_NEAR(cover, 1, 0.01);
}

TEST_F(SceneLoadingTest, WithNoTargetTheLoadingScreenStays) {
    Scenes::LoadNow("LoadingScreen");
    Wait(2);
    EXPECT_EQ(Scenes::Active().name, "LoadingScreen");
}

TEST_F(SceneLoadingTest, TheFaderTakesItsOwnTimeAndBlocksOnlyWhileItShows) {
    Load("- {name: Fader, components: [CanvasGroup, Image, QFFader]}");
    Frames();
    const auto& group = Get<CanvasGroup>("Fader");
    Time::SetScale(0);

    // Neither the stopped clock nor the 100 passed here holds the fade back: full cover comes
    // within 0.25.
    QFFadeInEvent::Trigger(100);
    Wait(0.25);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.blocksPointer && Get<Image>("Fader").Enabled());

    QFFadeEvent::Trigger(0, 0.5f);
    Frames(2);
    EXPECT_EQ(group.alpha, 0.5f);

    QFFadeOutEvent::Trigger(100);
    Wait(0.25);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksPointer || Get<Image>("Fader").Enabled());
}

TEST_F(SceneLoadingTest, AGroupFadeEndsWithItsTarget) {
    auto& group = SceneObject::Create().AddComponent<CanvasGroup>();
    Routine fade = QFFade::FadeCanvasGroup(&group, 1, 0, true);
    EXPECT_TRUE(fade.Step());
    // The reference dangles from here on. The routine must notice the loss and end at its next
    // step instead of writing to the group.
    DestroyImmediate(group);
    EXPECT_FALSE(fade.Step());
}

}  // namespace
}  // namespace kelbot
