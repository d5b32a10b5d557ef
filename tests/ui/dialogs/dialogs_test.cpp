/*
 * Plays taps and keys on the language, achievement, review and quit dialogs and checks what
 * follows from them. The first two are shown alone on a bare canvas by ShowDialog, where a trigger
 * on the host's animator tells that the dialog asked to close. The others run in the title scene.
 * Choices that must last are read again after a restart, which keeps the save folder.
 */
#include "core/settings/build_settings.hpp"
#include "engine/animation/animator.hpp"
#include "engine/services/services.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "ui/title/title_scene_test.hpp"

namespace kelbot {
namespace {

struct DialogsTest : TitleSceneTest {
    /// Shows one of the options panel's dialogs, with an animator that only keeps its triggers.
    void ShowDialog(const std::string& name, const std::string& component) {
        // The one state has no transitions that could use up a trigger, so a trigger stays set
        // until the test resets it.
        AddFile("Host.animator.yaml",
                "parameters: {Language_OUT: trigger, AchievementError_OUT: trigger}\nstates: {idle: {}}");
        // The prefab and its component are named separately, because their spellings can differ,
        // as they do for the achievement error.
        Load(Format(R"(
- name: Host
  components: [Canvas, Animator: {controller: Host}]
  children:
    - use: UI/Dialogs/{0}
      active: true
      set:
        {1}.m_animator: Host
)",
                    name, component));
        Frames();
    }

    bool Fired(std::string_view trigger) { return Get<Animator>("Host").GetBool(trigger); }
};

TEST_F(DialogsTest, KeepingTheLanguageClosesOnce) {
    ShowDialog("Language", "Language");
    // Going to Japanese and back to English leaves the language as it was, so OK closes the dialog
    // without asking for confirmation.
    Play("tap Japanese\ntap English\ntap LanguageOK");
    EXPECT_TRUE(Fired("Language_OUT"));
    // Cleared so that a second firing would show. Neither button may close the dialog again.
    Get<Animator>("Host").ResetTrigger("Language_OUT");
    Play("tap LanguageOK\ntap LanguageClose");
    EXPECT_FALSE(Fired("Language_OUT"));
}

TEST_F(DialogsTest, AnotherLanguageIsConfirmedSavedAndOpensTheTitle) {
    ShowDialog("Language", "Language");
    Play("tap Japanese\nexpect English/Face/Tick Image.enabled false\ntap LanguageOK\nready Confirm");
    // The question names the new language in that language.
    EXPECT_THAT(Text("Message"), testing::HasSubstr("日本語"));
    Play("tap Confirm\nuntil scene Title\nuntil shown Prompt within 1");
    EXPECT_EQ(Text("Prompt"), "タップしてスタート");
    Restart();
    EXPECT_EQ(Save().SystemData().Language(), SELECT_LANGUAGE_TYPE::Japanese);
}

TEST_F(DialogsTest, TheAchievementErrorClosesOnlyWhenFullyShown) {
    ShowDialog("AchievementError", "AchivementError");
    // The refused value comes first: once fired, the trigger would stay set and spoil a later
    // check for false.
    for (const float alpha : {0.9f, 1.0f}) {
        Get<CanvasGroup>("AchievementError").alpha = alpha;
        Play("tap Confirm");
        EXPECT_EQ(Fired("AchievementError_OUT"), alpha == 1);
    }
}

TEST_F(DialogsTest, AgreeingToReviewIsSavedAndOpensTheStore) {
    OpenOn(Selection::Logo);
    Play("cleared 0 0 0 50 review\nready Review/Panel/Confirm\ntap Review/Panel/Confirm\nready Shown/Stage2/Play");
    // Exactly one address is opened, the store page of the build settings.
    EXPECT_THAT(Services::Get().device->openedAddresses, testing::ElementsAre(BuildSettings::Get().storePage));
    Restart();
    EXPECT_TRUE(Save().GameData().ReviewFlag());
}

TEST_F(DialogsTest, TheBackKeyLeadsToQuittingButNotDuringAFadeOrOnAnotherPlatform) {
    // The wait gives the question time to appear, so that finding it inactive means something.
    const std::string back = "key down Escape\nkey up Escape\nwait 0.5\n";
    ComeHome("0 0 0 50");
    Services::Get().device->platform = Platform::iOS;
    Play(back + "expect Quit/Question active false");

    Services::Get().device->platform = Platform::Android;
    // The key comes right after the tap that starts the stage, while the screen fades, and is
    // ignored though the platform is the right one.
    Play("tap Shown/Stage1/Play\nready StartPlain\ntap StartPlain\n" + back + "expect Quit/Question active false");

    OpenOn(Selection::Home);
    Play(back);
    // The key alone just asks; quitting takes the tap on Confirm.
    EXPECT_FALSE(Runtime::QuitRequested());
    Play("tap Quit/Question/Panel/Confirm");
    EXPECT_TRUE(Runtime::QuitRequested());
}

}  // namespace
}  // namespace kelbot
