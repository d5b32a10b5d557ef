/*
 * Drives the debug console as a user would and compares what it draws with the state behind it,
 * such as the save, the sound levels or the window. Open loads a scene with the given pages and
 * runs a few frames, so that texts can be found on screen. Tap then looks up a text, presses at
 * its centre and lets frames pass before the test checks the result.
 */
#include "core/save/kelbot_save.hpp"
#include "core/sound/sound_manager.hpp"
#include "debug/console/recording_pages.hpp"
#include "engine/input/input.hpp"
#include "engine/render/texture.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

class NotingPage : public RuntimeDebugSubConsoleBase {
public:
    // Static, so the pages of one test write into the same text and it shows the order of enters
    // and exits between them. The counter posts is kept per page.
    static inline RunState<std::string> notes;

    void OnEnter() override { *notes += "+" + title; }
    void OnExit() override { *notes += "-" + title; }
    void OnSubGUI() override { PanelLayout::Label("inside " + title); }
    void OnPostSubGUIAlways() override { ++posts; }

    int posts = 0;
};
ENGINE_SUBTYPE(NotingPage);

class Console : public GameTest {
protected:
    void Open(const std::string& pages) {
        Load("objects: [{name: Console, components: [RuntimeDebugConsole, RuntimeDebugConsoleGUI, " + pages + "]}]");
        Frames(3);
    }
    static bool Shows(std::string_view text) { return Panel::FindOnScreen(text).has_value(); }
    void TapAt(Vector2 point) {
        InputFeed::PressPointer(0, point);
        // Without a frame here, press and release would fall into the same one.
        Frames();
        InputFeed::ReleasePointer(0, point);
        Frames(3);
    }
    // value() throws if the text is not on screen, so a missing button fails the test instead of
    // being passed over.
    void Tap(std::string_view text) { TapAt(Panel::FindOnScreen(text).value().Center()); }
};

TEST_F(Console, SwitchesPagesOnlyWhenAnotherIsChosen) {
    Open("NotingPage: {title: A}, NotingPage: {title: B}");
    Tap("A");
    EXPECT_EQ(*NotingPage::notes, "+A");
    Tap("B");
    EXPECT_EQ(*NotingPage::notes, "+A-A+B");
    EXPECT_TRUE(Shows("inside B"));
    EXPECT_FALSE(Shows("inside A"));
    const auto pages = Find("Console").GetComponents<NotingPage>();
    EXPECT_GT(pages[0]->posts, 0);
    // The hidden page is called as often as the shown one, though only one of them draws its
    // content.
    EXPECT_EQ(pages[0]->posts, pages[1]->posts);
}

TEST_F(Console, WithoutPagesSaysSoOnce) {
    ExpectError("at least one page");
    Open("");
    // Open runs three frames, so a count of 1 shows that the message is not repeated in each.
    EXPECT_EQ(Logged("at least one page"), 1);
}

TEST_F(Console, PagesSayWhenTheirSubjectIsMissing) {
    for (const auto& [page, text] : {std::pair{"RuntimeDebugSubConsoleDodaz", "Not Found Dodaz"},
                                     {"RuntimeDebugSubConsoleJoyStick", "JoyStickが生成されていません"},
                                     {"RuntimeDebugSubConsoleWebview", "WebViewがまだ生成されていません"},
                                     {"RuntimeDebugSubConsoleGCAlloc", "lastCG:0(ns) / time:0(s) / logs count:0"}}) {
        Open(page);
        EXPECT_TRUE(Shows(text)) << page;
    }
}

TEST_F(Console, KeepsTheLastTenCollections) {
    Open("RuntimeDebugSubConsoleGCAlloc");
    Sampler& collector = Sampler::Named("GC.Collect");
    const auto collect = [&](std::int64_t nanoseconds) {
        collector = {true, nanoseconds};
        Frames(1, 0.25);
        // Cleared after one frame, or the following frames would count the same collection again.
        collector.elapsedNanoseconds = 0;
    };
    collect(7'000'000);
    EXPECT_FALSE(Shows("Average GC:7000000(ns)"));
    // Ten more push the 7 ms out of the list, else the average would lie above 990000. They come
    // 0.25 s apart, so nine gaps make the 2.25 s used below, and 9 / 2.25 gives 4.
    for (int i = 0; i < 10; ++i) collect(990'000);
    Frames(2);
    EXPECT_TRUE(Shows("Average GC:990000(ns)"));
    // 9.9 ms count as 9, over 2.25 s.
    EXPECT_TRUE(Shows("GC Time Per Sec:4(ms/s)"));
    Tap("Clear");
    EXPECT_FALSE(Shows("Average GC:990000(ns)"));
}

TEST_F(Console, ShowsTheLastTenMessagesAlsoThoseThatCameWhileItWasHidden) {
    Open("NotingPage: {title: A}, RuntimeDebugSubConsoleLog: {title: Log}");
    for (int i = 1; i <= 20; ++i) Log::Message(ToText(i));
    // Being hidden behind another page does not stop this one from listening, but being disabled
    // does.
    Get<RuntimeDebugSubConsoleLog>("Console").SetEnabled(false);
    Log::Message("unheard");
    Tap("Log");
    EXPECT_FALSE(Shows("10\n"));
    EXPECT_TRUE(Shows("11\n"));
    EXPECT_TRUE(Shows("20\n"));
    EXPECT_FALSE(Shows("unheard\n"));
}

TEST_F(Console, AVolumeSliderSavesBothLevels) {
    Open("RuntimeDebugSubConsoleSoundManager");
    // Set directly and not by its slider, yet a touch on the music slider must save it too.
    SoundManager::Instance()->SfxVolumeLevel = 70;
    Frames();
    const Rect music = Panel::FindOnScreen("音量：BGM - 50").value();
    const Rect effects = Panel::FindOnScreen("音量：効果音 - 70").value();
    // The slider has no text to search for, so the point is derived: halfway between the two
    // captions, and 1 in from the left edge, where the level is 0.
    TapAt({music.x + 1, (music.Center().y + effects.Center().y) / 2});
    Restart();
    EXPECT_EQ(KelbotSave::Instance()->SystemData().BgmVolumeLevel(), 0);
    EXPECT_EQ(KelbotSave::Instance()->SystemData().SfxVolumeLevel(), 70);
}

TEST_F(Console, EditsTheCollection) {
    AddFile("Data/Item Collection Database.asset.yaml",
            "ItemCollectionDatabase: {records: [{itemCollectionId: sock}]}");
    Open("RuntimeDebugSubConsoleItemCollection");
    Frames(2);
    Tap("Show");
    Tap("+");
    Tap("+");
    // The count goes 1, 2, 1. If the second plus had been ignored, it would end at 0.
    Tap("-");
    EXPECT_TRUE(Shows("収集数:1"));
    EXPECT_EQ(KelbotSave::Instance()->ItemCollectionData().GetRecordNum(), 1);
    Tap("RESET ALL");
    EXPECT_EQ(KelbotSave::Instance()->ItemCollectionData().GetRecordNum(), 0);
}

TEST_F(Console, ASnapshotListsTheLargestTextureFirst) {
    Open("RuntimeDebugSubConsoleResources");
    const auto small = Texture::FromColors("small", 1, 1, std::vector<Color>(1));
    const auto large = Texture::FromColors("large", 2, 2, std::vector<Color>(4));
    Tap("Snapshot");
    Frames(2);
    EXPECT_GT(Panel::FindOnScreen("16 B        : large").value().y,
              Panel::FindOnScreen("4 B         : small").value().y);
}

TEST_F(Console, ChangesItsScaleAndTheWindow) {
    Open(
        "RuntimeDebugSubConsoleGUI: {title: Size}, RuntimeDebugSubConsoleScreenResolution: "
        "{title: Window, selections: [{name: Small, resolution: [800, 600]}]}");
    const Rect value = Panel::FindOnScreen("1.50").value();
    const Rect fastest = Panel::FindOnScreen(">>").value();
    // Halfway between the value and the >> button lies the control that adds a single 0.01.
    TapAt({(value.x + value.width + fastest.x) / 2, value.Center().y});
    EXPECT_FLOAT_EQ(Get<RuntimeDebugConsoleGUI>("Console").scaling, 1.51f);
    Tap("Window");
    Tap("Small 800x600");
    EXPECT_EQ(Screen::Size(), Vector2(800, 600));
}

}  // namespace
}  // namespace kelbot
