/*
 * Plays short driver scripts against one loaded AdsManager to show that a script can bring about
 * refusal, success, failure and error.
 */
#include "core/adverts/ads_manager.hpp"
#include "play/driver/driver.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

using AdvertPlay = GameTest;

TEST_F(AdvertPlay, TheDriverCanBringAboutEveryOutcome) {
    const struct {
        // `before` is played ahead of the request, to settle how the advert will behave, and
        // `during` once it has been made.
        const char *before, *during, *outcome;
    } cases[] = {
        {"advert refuse", "wait 1", "refused"},
        {"", "until shown AdvertCard\nuntil gone AdvertCard", "succeed"},
        {"", "until shown AdvertClose\ntap AdvertClose", "fail"},
        {"advert fail-load", "", "error"},
        {"advert fail-show", "", "error"},
    };
    Load("- use: Services/AdsManager");
    drive::Driver driver(runtime);
    for (const auto& each : cases) {
        std::string outcome;
        driver.Play(each.before);
        if (!AdsManager::Instance()->ShowRewardAd([&] { outcome += "succeed"; }, [&] { outcome += "fail"; },
                                                  [&] { outcome += "error"; })) {
            outcome += "refused";
        }
        driver.Play(each.during);
        // Ends this flow before the next request, as the cases share one manager.
        driver.Play("until gone AdvertCover");
        EXPECT_EQ(outcome, each.outcome);
    }
}

}  // namespace
}  // namespace kelbot
