/*
 * Checks loading, sharing, failure and release of resources through ResourceManager. A load given
 * a callback is queued and answered some frames later, whereas one without it is done when the
 * call returns. The tests note each answer as a mark in `answered`, and use `GetLoadedFile` both
 * to look at a file and to register a use, which `UnLoad` gives back.
 */
#include "core/resources/resource_manager.hpp"

#include "support/game_test.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;

class Loader : public GameTest {
protected:
    Loader() {
        AddFile("Things/Box.template.yaml", "components: []");
        AddFile("Things/Note.txt", "hello");
    }

    static ResourceManager& Manager() { return *ResourceManager::Instance(); }
    void Queue(ResourceType type, const std::string& path, std::string mark) {
        ResourceManager::Load(type, path, [this, mark] { answered.push_back(mark); });
    }

    std::vector<std::string> answered;
};

TEST_F(Loader, RequestsShareOneLoadAndAnswerNewestFirst) {
    const std::string path = "Things/Box.prefab";
    Queue(ResourceType::Prefab, path, "old");
    ResourceManager::Load(ResourceType::Prefab, path, [&] {
        answered.push_back("new");
        // Requests made while the callbacks run must not upset the answering. They wait for the
        // next frame, which brings the total to 2 + 20 = 22.
        for (int i = 0; i < 20; ++i) Queue(ResourceType::Prefab, path, "from a callback");
    });
    EXPECT_TRUE(Manager().ExistFiles(path) && !Manager().ExistLoad(path));
    Frames();
    EXPECT_TRUE(answered.empty());
    ASSERT_TRUE(Until([&] { return !answered.empty(); }));
    EXPECT_THAT(answered, ElementsAre("new", "old"));
    Frames();
    EXPECT_EQ(answered.size(), 22u);
    EXPECT_EQ(Manager().GetLoadedFile(path)->GetPrefab(), Resources::LoadTemplate("Things/Box"));
}

TEST_F(Loader, EveryFailureIsStillAnswered) {
    AddFile("Things/Broken.template.yaml", "components: [NoSuchComponent]");
    ExpectError("NoSuchComponent");
    Queue(ResourceType::Audio, "Nothing", "missing");
    Queue(ResourceType::Prefab, "Things/Broken", "broken");
    // Figures can be loaded at once, as a later test does, but the queue answers this kind with an
    // error.
    Queue(ResourceType::MultiSprite, "Texture/UI/Figures", "not for the queue");
    Frames(4);
    EXPECT_EQ(answered.size(), 3u);
    // A failed load leaves a file that carries the error, so it differs from a path never asked
    // for, which gives null.
    for (const char* path : {"Nothing", "Things/Broken", "Texture/UI/Figures"}) {
        EXPECT_EQ(Manager().GetLoadedFile(path)->GetError(), "LoadResource Error");
        EXPECT_EQ(Manager().GetLoadedFile(path)->GetPrefab(), nullptr);
    }
    EXPECT_EQ(Manager().GetLoadedFile("Never asked for"), nullptr);
    EXPECT_EQ(Logged("file not exist"), 1);
}

TEST_F(Loader, AnImmediateLoadGivesTheKindThatWasAskedFor) {
    ResourceManager::Load(ResourceType::Text, "/Things/Note.txt");
    ResourceManager::Load(ResourceType::Bytes, "Things/Note");
    ResourceManager::Load(ResourceType::MultiSprite, "Texture/UI/Figures");
    EXPECT_EQ(*Manager().GetLoadedFile("/Things/Note.txt")->GetText(), "hello");
    EXPECT_EQ(Manager().GetLoadedFile("Things/Note")->GetBytes()->size(), 5u);
    EXPECT_GT(Manager().GetLoadedFile("Texture/UI/Figures")->GetMultiSprite()->size(), 1u);
    EXPECT_THROW(Manager().GetLoadedFile("Things/Note")->GetSprite(), CastError);
    // A dot in a folder name does not start an extension.
    EXPECT_EQ(ResourceFile::PathEscape("v1.2/name"), "v1.2/name");
}

TEST_F(Loader, AnAssetStaysWholeUntilItsLastUseIsReleased) {
    ResourceManager::Load(ResourceType::Text, "Things/Note");
    const ResourceFile* file = Manager().GetLoadedFile("Things/Note");
    // Counts a second use, so the first `UnLoad` below must leave the file and its text in place
    // for `file`.
    Manager().GetLoadedFile("Things/Note");
    ResourceManager::UnLoad("Things/Note");
    Frames();
    ASSERT_TRUE(Manager().ExistLoad("Things/Note"));
    EXPECT_NE(file->GetText(), nullptr);
    ResourceManager::UnLoad("Things/Note");
    Frames();
    EXPECT_FALSE(Manager().ExistLoad("Things/Note"));
}

TEST_F(Loader, UnloadingAKindSparesOthersAndRestartsALoadUnderWay) {
    ResourceManager::Load(ResourceType::Text, "Things/Note");
    Queue(ResourceType::Prefab, "Things/Box", "box");
    Frames();
    Manager().GetLoadedFile("Things/Box");
    // The prefab is still loading here. Its request is not lost: the load starts again and the
    // callback is answered once.
    Manager().UnloadFileType(ResourceType::Prefab);
    EXPECT_FALSE(Manager().ExistLoad("Things/Box"));
    EXPECT_TRUE(Manager().ExistLoad("Things/Note"));
    Frames(4);
    EXPECT_THAT(answered, ElementsAre("box"));
}

}  // namespace
}  // namespace kelbot
