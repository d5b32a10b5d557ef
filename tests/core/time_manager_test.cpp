/*
 * Checks how timed requests, freezes and direct sets combine into Time::Scale(). The fixture loads
 * one QFTimeManager, the tests send it events, and Scales steps the game by 1/16 s and notes the
 * scale after each step.
 */
#include "core/time/qf_time_manager.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

class TimeManagerTest : public GameTest {
protected:
    TimeManagerTest() {
        Load("- {name: Clock, components: [QFTimeManager]}");
        Frames();
    }

    static void Hold(float scale) { QFTimeScaleEvent::Trigger(QFTimeScaleMethods::For, scale, 0, false, 0, true); }

    /// The scale after each of some frames of 1/16 s.
    std::vector<float> Scales(int frames) {
        std::vector<float> scales;
        for (int i = 0; i < frames; ++i) {
            Frames(1, 0.0625);
            scales.push_back(Time::Scale());
        }
        return scales;
    }
};

using testing::ElementsAre;

TEST_F(TimeManagerTest, AFreezeUncoversWhateverLayBelowIt) {
    QFFreezeFrameEvent::Trigger(0.1f);
    // 0.1 s is longer than one frame of 0.0625 s and shorter than two, so the scale reads 0 twice
    // before it is 1 again.
    EXPECT_THAT(Scales(3), ElementsAre(0, 0, 1));

    Hold(0);
    QFFreezeFrameEvent::Trigger(0.1f);
    EXPECT_THAT(Scales(4), ElementsAre(0, 0, 0, 0));

    Hold(1);
    EXPECT_THAT(Scales(1), ElementsAre(1));
    QFTimeScaleEvent::Trigger(QFTimeScaleMethods::Unfreeze, 0, 0, false, 0, false);
    EXPECT_THAT(Scales(1), ElementsAre(0));
}

TEST_F(TimeManagerTest, BlendsTowardsARequestAndSetDropsThemAll) {
    QFTimeScaleEvent::Trigger(QFTimeScaleMethods::For, 0, 0, true, 8, true);
    // Speed 8 times 1/16 s halves the distance to the target in each frame: 1, 0.5, 0.25.
    EXPECT_THAT(Scales(2), ElementsAre(0.5f, 0.25f));

    QFTimeScaleEvent::Trigger(QFTimeScaleMethods::Set, 2, 0, false, 0, false);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(Logged("SetTimeScale:2"), 1);
    EXPECT_THAT(Scales(1), ElementsAre(1.5f));
}

}  // namespace
}  // namespace kelbot
