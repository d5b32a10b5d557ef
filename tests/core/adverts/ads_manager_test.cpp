/*
 * Checks AdsManager from a request to its callback, with the tests playing the advert service's
 * part. The fixture hands a scripted service to Services and loads the manager with its cover and
 * fade; the adverts the manager asks for are collected in `made`. `Request` starts a flow whose
 * callbacks add a word to `outcome`, and the tests raise the events of `Latest` between frames, so
 * the final string tells which callbacks ran and how often.
 */
#include "core/adverts/ads_manager.hpp"

#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/services/local_adverts.hpp"
#include "engine/services/services.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

using State = AdsManager::State;

/// Does nothing by itself: the test raises its events.
struct ScriptedAdvert : Advert {
    void Load() override {}
    bool IsLoaded() const override { return shown; }
    void Show() override { shown = true; }
    void Destroy() override { destroyed = true; }

    bool shown = false;
    bool destroyed = false;
};

struct ScriptedAdverts : LocalAdverts {
    std::shared_ptr<Advert> Create(AdvertKind, const std::string&) override {
        // The list shares ownership, so a test can still raise events on an advert after the
        // manager has let go of it.
        return made.emplace_back(std::make_shared<ScriptedAdvert>());
    }

    std::vector<std::shared_ptr<ScriptedAdvert>> made;
};

class Adverts : public GameTest {
protected:
    Adverts() {
        // `service` is already set here, since members are initialised before the constructor's
        // body. `reset` takes ownership, so the fixture must not delete the pointer and can use it
        // just as long as Services keeps the object.
        Services::Get().adverts.reset(service);
        Load(R"(
- name: Ads
  components: [{AdsManager: {m_camera: Cover, m_fade: Fade}}]
  children: [{name: Cover, active: false}, {name: Fade}])");
    }

    static AdsManager& Manager() { return *AdsManager::Instance(); }
    ScriptedAdvert& Latest() { return *service->made.back(); }

    bool Request(bool rewarded = true) {
        const auto note = [this](const char* what) { return [this, what] { outcome += what; }; };
        const auto show = rewarded ? &AdsManager::ShowRewardAd : &AdsManager::ShowInterstitialAd;
        return (Manager().*show)(note("succeed"), note("fail"), note("error"));
    }

    ScriptedAdverts* service = new ScriptedAdverts;
    std::string outcome;
};

TEST_F(Adverts, EachFlowEndsInExactlyOneCallback) {
    constexpr auto loaded = &Advert::onLoaded, closed = &Advert::onClosed, earned = &Advert::onRewardEarned;
    const struct {
        bool rewarded;
        std::vector<Event<> Advert::*> events;
        std::string outcome;
    } flows[] = {
        {true, {loaded, earned, closed}, "succeed"},
        {true, {loaded, closed}, "fail"},
        {true, {&Advert::onFailedToLoad}, "error"},
        {true, {loaded, &Advert::onFailedToShow, closed}, "error"},
        {false, {loaded, closed}, "succeed"},
        {false, {loaded, &Advert::onFailedToShow}, "error"},
    };
    for (const auto& flow : flows) {
        outcome.clear();
        // Set anew for each flow, because a flow that does not succeed is expected to clear it.
        Manager().SetRewardType(AdsManager::REWARD_TYPE::BOMB);
        ASSERT_TRUE(Request(flow.rewarded));
        EXPECT_TRUE(Find("Cover").ActiveSelf() && !Find("Fade").ActiveSelf());
        for (const auto event : flow.events) {
            Frames();
            (Latest().*event)();
        }
        Frames(3);
        EXPECT_EQ(outcome, flow.outcome);
        EXPECT_EQ(Manager().IsRewardBomb(), outcome == "succeed");
        // An interstitial advert has been destroyed by the end of its flow; a rewarded one has
        // not.
        EXPECT_EQ(Latest().destroyed, !flow.rewarded);
        EXPECT_FALSE(Manager().IsAdsView() || Find("Cover").ActiveSelf());
    }
    // With no sound playing, putting the cover up and down brings none about.
    EXPECT_FALSE(KelbotSoundManager::HasInstance());
}

TEST_F(Adverts, RequestsAreRefusedBeforeInitialisationAndDuringAFlow) {
    service->withholdInitialization = true;
    EXPECT_FALSE(Request());
    EXPECT_EQ(Logged("AdsManager is not initialized."), 1);

    service->withholdInitialization = false;
    Manager().Initialize();
    EXPECT_TRUE(Manager().ShowRewardAd(nullptr, nullptr, nullptr));
    EXPECT_FALSE(Request());
    EXPECT_EQ(Logged("AdsManager is not State.None."), 1);

    // With no callback to do it, the cover comes down a frame before the manager is free.
    Latest().onFailedToLoad();
    Frames();
    EXPECT_TRUE(Manager().IsAdsView() && !Manager().GetLoadCameraActive());
    Frames();
    EXPECT_FALSE(Manager().IsAdsView());
    EXPECT_EQ(outcome, "");
}

TEST_F(Adverts, ALoadGivenUpByAPauseCannotDisturbLaterFlows) {
    Request();
    ScriptedAdvert& abandoned = Latest();
    Manager().Pause();
    Manager().UnPause();
    abandoned.onLoaded();
    Frames(2);
    EXPECT_EQ(std::exchange(outcome, ""), "error");
    abandoned.onLoaded();
    EXPECT_EQ(Manager().GetState(), State::None);
    EXPECT_FALSE(abandoned.shown);

    Request();
    Latest().onLoaded();
    // The reward and the close come from the advert given up earlier, so the flow of the new one
    // must stay in Show. The final "fail" confirms that this reward was not counted either.
    abandoned.onRewardEarned();
    abandoned.onClosed();
    Frames();
    EXPECT_EQ(Manager().GetState(), State::Show);

    // A close during a pause is held back: three frames bring no callback, and the first frame
    // after the pause does.
    Manager().Pause();
    Latest().onClosed();
    Frames(3);
    EXPECT_EQ(outcome, "");
    Manager().UnPause();
    Frames();
    EXPECT_EQ(outcome, "fail");
}

}  // namespace
}  // namespace kelbot
