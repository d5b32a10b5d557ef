/*
 * Drives the title screen from the first tap to home, along with the sign-in, the agreement and
 * the web pages that belong to it. Services and saved flags are set before the scene opens,
 * because the scene meets them on its way. Progress is read from the same static selection that
 * OpenOn writes, so it shows both where the scene started and where it has got to.
 */
#include "core/achievements/kelbot_achivement_manager.hpp"
#include "engine/services/services.hpp"
#include "engine/services/web_view.hpp"
#include "ui/title/kelbot_web_view.hpp"
#include "ui/title/title_scene_test.hpp"

namespace kelbot {
namespace {

// Keeps the answer instead of calling it, so a test decides when the sign-in ends and how.
struct SlowGamesService : GamesService {
    void Activate() override {}
    void Authenticate(Answer answer) override { signIn = std::move(answer); }
    void ReportProgress(const std::string&, float, Answer) override {}
    void ShowAchievements() override {}

    Answer signIn;
};

struct TitleTest : TitleSceneTest {
    void TapTitle() { Play("ready TitleScreen/Start\ntap TitleScreen/Start"); }
    static Selection Shown() { return HomeUISelector::SelectionFromPreviousScene(); }
};

TEST_F(TitleTest, HomeWaitsForTheSignInEvenIfItFails) {
    auto* games = new SlowGamesService;
    // The services own the object from here on. The raw pointer is kept only to give the answer
    // later.
    Services::Get().games.reset(games);
    Save().GameData().SetAgreeFlag(true);
    OpenOn(Selection::Title);
    EXPECT_EQ(Text("Version"), "Ver. 1.0.3");
    TapTitle();
    Wait(5);
    EXPECT_EQ(Shown(), Selection::Title);
    // A refusal counts as an answer too, so home must follow within a few frames.
    games->signIn(false);
    Frames(3);
    EXPECT_EQ(Shown(), Selection::Home);
}

TEST_F(TitleTest, HandsOverWhenTheSignInWasAnsweredBeforeItStarted) {
    // Waits for the manager before the scene exists, so the scene cannot rely on being told of the
    // answer later.
    ASSERT_TRUE(Until([] { return KelbotAchivementManager::Instance()->IsInitialized(); }));
    Save().GameData().SetAgreeFlag(true);
    OpenOn(Selection::Title);
    TapTitle();
    EXPECT_TRUE(Until([] { return Shown() == Selection::Home; }));
}

TEST_F(TitleTest, OpeningOnHomeSendsNoAnalytics) {
    OpenOn(Selection::Home);
    Wait(1);
    EXPECT_FALSE(Find("TitleScreen").ActiveSelf());
    EXPECT_EQ(Logged("Analytics event"), 0);
}

TEST_F(TitleTest, AgreementIsSavedAtOnce) {
    OpenOn(Selection::Title);
    TapTitle();
    for (const std::string page : {"Terms", "Privacy"}) {
        Play(Format("ready {0}\ntap {0}\nready WebClose\ntap WebClose", page));
    }
    Play("ready Agree\ntap Agree");
    // Nothing else is done between the tap and the restart, so the flag must already be stored by
    // then.
    Restart();
    EXPECT_TRUE(Save().GameData().AgreeFlag());
}

TEST_F(TitleTest, PagesDoNotOpenWithoutANetwork) {
    Services::Get().device->networkReachable = false;
    OpenOn(Selection::Title);
    TapTitle();
    Play("ready Terms\ntap Terms\nwait 1\nexpect Browser active false");
}

TEST_F(TitleTest, APageCountsOnlyIfItLoadsWhileOpenAndComesInTheSavedLanguage) {
    OpenOn(Selection::Title);
    const Ref<KelbotWebView> dialog = KelbotWebView::Instance();
    std::string address;
    dialog->webView->onPageStarted.Add([&](WebView&, const std::string& url) { address = url; });

    dialog->OpenTermDialog();
    // Closes in the same frame as the opening. The address was requested, yet the page must not
    // count as read.
    dialog->Close();
    Wait(1);
    EXPECT_FALSE(dialog->IsTerm());
    EXPECT_EQ(address, BuildSettings::Get().termsPage.english);

    Save().SystemData().SetLanguage(SELECT_LANGUAGE_TYPE::Japanese);
    dialog->OpenPrivacyDialog();
    Wait(1);
    EXPECT_TRUE(dialog->IsisPrivacyPolicy());
    // Only the privacy page has counted, and one page is not enough.
    EXPECT_FALSE(dialog->IsVerified());
    EXPECT_EQ(address, BuildSettings::Get().privacyPage.japanese);
}

}  // namespace
}  // namespace kelbot
