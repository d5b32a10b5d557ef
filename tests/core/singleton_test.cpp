/*
 * Checks which object Instance() returns for a scene-bound and a persistent singleton, and how
 * long that object lives. Scenes are loaded one after another within a test, and Restart() clears
 * what survives a load. The camera test applies the same lifetime to canvases, which must find the
 * surviving camera.
 */
#include "core/singleton/singleton.hpp"

#include "core/camera/kelbot_ui_camera.hpp"
#include "core/singleton/persistent_singleton.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/canvas.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

class TestManager : public Singleton<TestManager> {};
ENGINE_SUBTYPE(TestManager);

// Shares the instance slot of TestManager because it derives from that class rather than from
// Singleton directly.
class SpecialTestManager : public TestManager {};
ENGINE_SUBTYPE(SpecialTestManager);

class TestService : public PersistentSingleton<TestService> {};
ENGINE_SUBTYPE(TestService);

using SingletonTest = GameTest;

TEST_F(SingletonTest, TheLastOfASceneServesAndGoesWithIt) {
    Load("- {name: First, components: [TestManager]}\n- {name: Last, components: [SpecialTestManager]}");
    Frames();
    EXPECT_EQ(TestManager::Instance()->Path(), Get<TestManager>("Last").Path());
    // The earlier manager loses the slot but stays in the scene.
    EXPECT_EQ(FindComponents<TestManager>().size(), 2u);

    Load("- {name: Other}", "Next");
    EXPECT_FALSE(TestManager::HasInstance());
    // HasInstance() above creates nothing, while Instance() makes a component when there is none.
    TestManager* const made = TestManager::Instance();
    EXPECT_EQ(made, FindComponent<TestManager>());
}

TEST_F(SingletonTest, TheFirstServiceOutlivesScenesAndLaterOnesDestroyTheirObjects) {
    const Ref<TestService> first = TestService::Instance();
    Load("- {name: Duplicate, components: [TestService]}");
    Frames();
    EXPECT_EQ(first, TestService::Instance());
    // Inactive objects are searched too, so a duplicate that was merely switched off would fail
    // here.
    EXPECT_EQ(FindObject("Duplicate", Inactive::Include), nullptr);

    Restart();
    EXPECT_FALSE(TestService::HasInstance());
}

TEST_F(SingletonTest, EveryCanvasIsDrawnByTheFirstUICamera) {
    constexpr const char* scene = R"(
- {name: Holder, use: Services/KelbotUICamera}
- {name: Screen, components: [RectTransform, Canvas, KelbotUICanvas]})";
    Load(scene);
    Frames();
    const Camera* const camera = &Get<Camera>("Holder");
    EXPECT_EQ(Get<Canvas>("Screen").WorldCamera(), camera);

    // The second scene brings its own Holder. Its camera has to give way, and the new canvas gets
    // the camera of the first scene.
    Load(scene, "Next");
    Frames();
    EXPECT_EQ(FindComponents<KelbotUICamera>().size(), 1u);
    EXPECT_EQ(Get<Canvas>("Screen").WorldCamera(), camera);

    // With the surviving camera gone and none in the scene, the canvas is left without one.
    Restart();
    Load("- {name: Screen, components: [RectTransform, Canvas, KelbotUICanvas]}");
    Frames();
    EXPECT_EQ(Get<Canvas>("Screen").WorldCamera(), nullptr);
}

}  // namespace
}  // namespace kelbot
