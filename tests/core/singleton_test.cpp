#include "core/singleton/singleton.hpp"

#include "core/singleton/persistent_singleton.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

class TestManager : public Singleton<TestManager> {};
ENGINE_SUBTYPE(TestManager);

class SpecialTestManager : public TestManager {};
ENGINE_SUBTYPE(SpecialTestManager);

class TestService : public PersistentSingleton<TestService> {};
ENGINE_SUBTYPE(TestService);

using SingletonTest = GameTest;

TEST_F(SingletonTest, TheLastOfASceneServesAndGoesWithIt) {
    Load("- {name: First, components: [TestManager]}\n- {name: Last, components: [SpecialTestManager]}");
    Frames();
    EXPECT_EQ(TestManager::Instance()->Path(), Get<TestManager>("Last").Path());
    EXPECT_EQ(FindComponents<TestManager>().size(), 2u);

    Load("- {name: Other}", "Next");
    EXPECT_FALSE(TestManager::HasInstance());
    TestManager* const made = TestManager::Instance();
    EXPECT_EQ(made, FindComponent<TestManager>());
}

TEST_F(SingletonTest, TheFirstServiceOutlivesScenesAndLaterOnesDestroyTheirObjects) {
    const Ref<TestService> first = TestService::Instance();
    Load("- {name: Duplicate, components: [TestService]}");
    Frames();
    EXPECT_EQ(first, TestService::Instance());
    EXPECT_EQ(FindObject("Duplicate", Inactive::Include), nullptr);

    Restart();
    EXPECT_FALSE(TestService::HasInstance());
}

}  // namespace
}  // namespace kelbot
