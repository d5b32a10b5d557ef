#include "engine/services/achievement_screen.hpp"
#include "engine/services/analytics_service.hpp"
#include "engine/services/advert_card.hpp"
#include "engine/services/local_adverts.hpp"
#include "engine/services/local_games_service.hpp"
#include "engine/services/service_settings.hpp"
#include "engine/services/services.hpp"
#include "engine/services/web_view.hpp"
#include "engine/widgets/label.hpp"
#include "support/game_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

/// Time stands still in all of these, as it does under a pause menu.
class StandIns : public GameTest {
protected:
    // Anything that counted scaled time would never finish in these tests.
    StandIns() { Time::SetScale(0); }

    void Note(Event<>& event, const char* name) {
        event.Add([this, name] { heard.push_back(name); });
    }

    // Starts a fresh list and advert, and attaches the listeners before loading so that none of
    // the events is missed. Show is tied to onLoaded, so an advert that loads is shown without a
    // further call.
    void PlayAdvert(AdvertKind kind) {
        heard.clear();
        advert = Services::Get().adverts->Create(kind, "unit");
        Note(advert->onFailedToLoad, "not loaded");
        Note(advert->onFailedToShow, "not shown");
        Note(advert->onOpening, "opening");
        Note(advert->onRewardEarned, "earned");
        Note(advert->onClosed, "closed");
        advert->onLoaded.Add(advert.get(), &Advert::Show);
        advert->Load();
        // Load must return before the advert is ready.
        EXPECT_FALSE(advert->IsLoaded());
        Frames(3);
    }

    std::shared_ptr<Advert> advert;
    std::vector<std::string> heard;
};

TEST_F(StandIns, OnlyARewardedAdvertWatchedToItsEndEarns) {
    PlayAdvert(AdvertKind::Rewarded);
    // Stops half a second before the end, when nothing may be earned yet; the next wait goes half
    // a second past it.
    Wait(ServiceSettings::Get().rewardedSeconds - 0.5);
    EXPECT_THAT(heard, ElementsAre("opening"));
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("opening", "earned", "closed"));

    PlayAdvert(AdvertKind::Rewarded);
    FindComponent<AdvertCard>()->CloseEarly();
    // A second close must not report again, and the long wait after it shows that no late reward
    // follows.
    FindComponent<AdvertCard>()->CloseEarly();
    Wait(10);
    EXPECT_THAT(heard, ElementsAre("opening", "closed"));

    PlayAdvert(AdvertKind::Interstitial);
    // Leaving the scene takes the card away, and that has to count as closing the advert.
    Scenes::Load("Empty");
    Wait(10);
    EXPECT_THAT(heard, ElementsAre("opening", "closed"));
    EXPECT_EQ(FindComponent<AdvertCard>(), nullptr);
}

TEST_F(StandIns, AnalyticsAnswersLaterAndOnlyWritesToTheLog) {
    AnalyticsService& analytics = *Services::Get().analytics;
    analytics.CheckDependencies([&](DependencyStatus status) { heard.push_back(ToText(status)); });
    analytics.LogEvent("STAGECLEAR_Stage_0_0");
    EXPECT_TRUE(heard.empty());
    Frames();
    EXPECT_THAT(heard, ElementsAre("Available"));
    EXPECT_EQ(Logged("Analytics event: STAGECLEAR_Stage_0_0"), 1);
}

TEST_F(StandIns, AFaultStrikesOnlyTheNextAdvert) {
    // The cast to a reference throws if the service is of another type, so the test cannot go on
    // with the wrong one.
    auto& adverts = dynamic_cast<LocalAdverts&>(*Services::Get().adverts);
    adverts.nextFault = LocalAdverts::Fault::FailToLoad;
    PlayAdvert(AdvertKind::Rewarded);
    EXPECT_THAT(heard, ElementsAre("not loaded"));
    adverts.nextFault = LocalAdverts::Fault::FailToShow;
    PlayAdvert(AdvertKind::Interstitial);
    EXPECT_THAT(heard, ElementsAre("not shown"));
    // No fault is set here, so this one opens, which shows that the previous fault was used up.
    PlayAdvert(AdvertKind::Interstitial);
    EXPECT_THAT(heard, ElementsAre("opening"));
}

TEST_F(StandIns, AchievementProgressOnlyRisesAndOutlastsTheRun) {
    const auto note = [this](bool success) { heard.push_back(success ? "yes" : "no"); };
    const std::string id = ServiceSettings::Get().achievements.front().id;
    GamesService& games = *Services::Get().games;
    // Reported before signing in, so it is refused and the 100 must not count later.
    games.ReportProgress(id, 100, note);
    games.Activate();
    games.Authenticate(note);
    games.ReportProgress(id, 99.6f, note);
    games.ReportProgress(id, 10, note);
    games.ReportProgress("unknown", 10, note);
    EXPECT_TRUE(heard.empty());
    Frames();
    // In call order: refused before signing in, signed in, 99.6 taken, the lower 10 taken without
    // lowering the progress, and the unknown achievement refused.
    EXPECT_THAT(heard, ElementsAre("no", "yes", "yes", "yes", "no"));

    Restart();
    Services::Get().games->ShowAchievements();
    // Asking twice must not build a second set of rows, which the count below would reveal.
    Services::Get().games->ShowAchievements();
    const std::vector<AchievementRow*> rows = FindComponents<AchievementRow>();
    ASSERT_EQ(rows.size(), ServiceSettings::Get().achievements.size());
    // The stored 99.6 is cut down to 99, since rounding up would show 100 for an achievement that
    // has no medal yet.
    EXPECT_EQ(rows.front()->percent->text, "99%");
    EXPECT_FALSE(rows.front()->medal->ActiveSelf());
}

TEST_F(StandIns, AWebViewReportsOnlyItsLatestPageAndLeavesNothingBehind) {
    AddFile("Pages/Sample.txt", "# Title\nText\n");
    Load(R"(
- components: [Canvas]
  children: [{name: View, active: false, components: [RectTransform: {size: [600, 400]}, WebView]}])");
    WebView& view = Get<WebView>("View");
    view.onPageStarted.Add([&](WebView&, const std::string& url) { heard.push_back(url); });
    view.onPageFinished.Add([&](WebView&, int status, const std::string&) { heard.push_back(ToText(status)); });

    view.Load("https://example.com/");
    Frames(2);
    // Replaced by the next load before a frame passes, so neither its start nor its end is
    // reported.
    view.Load("bundled:Pages/Given up");
    view.Load("bundled:Pages/Sample");
    view.Show(0.4f, [&] { heard.push_back("shown"); });
    Wait(0.3);
    EXPECT_THAT(heard, ElementsAre("https://example.com/", "404", "bundled:Pages/Sample", "200"));
    // The view is switched on after 0.3 of the 0.4 seconds. That "shown" arrives within the next
    // 0.2 means the time also ran while the view was inactive.
    Find("View").SetActive(true);
    Wait(0.2);
    EXPECT_EQ(heard.back(), "shown");
    const WebPage& page = *FindComponent<WebPage>();
    EXPECT_EQ(page.text->text, "<b>Title</b>\nText");
    EXPECT_NEAR(page.frame->LocalRect().Size().x, 600, 0.1);

    Scenes::Load("Empty");
    Frames(2);
    EXPECT_EQ(FindComponent<WebPage>(), nullptr);
}

}  // namespace
}  // namespace engine
