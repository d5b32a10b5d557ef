/*
 * Plays short stages through driver scripts and checks how the display handles time, pauses,
 * lessons, revival, the goal and the dust count. A stage test calls Begin, changes the clock, the
 * hero or his health, lets frames pass and reads the result. The log keeps growing across Begin,
 * so its counts cover the earlier attempts of the same test too.
 */
#include <set>

#include "character/health/health.hpp"
#include "core/switches/debug_flags.hpp"
#include "engine/widgets/label.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "stage/flow/kelbot_level_manager.hpp"
#include "ui/hud/attempt_test.hpp"
#include "ui/hud/game_over_ui.hpp"
#include "ui/hud/stage_info_ui.hpp"
#include "ui/hud/ui_dust_core.hpp"

namespace kelbot {
namespace {

class DisplayTest : public AttemptTest {
public:
    void PressRevive() { Play("ready Revive\ntap Revive\nready ReviveYes\ntap ReviveYes"); }
    // Needs an open game over screen. A failed ASSERT_TRUE leaves only this helper, so the calling
    // test still runs on.
    void Revive() {
        PressRevive();
        ASSERT_TRUE(Until([] { return Display().GetUpdateFlag(); }, 20));
    }
    static void PlaceHero(float x) { Hero().GetTransform().SetPosition({x, 4.1f, 0}); }
    static float HeroX() { return Hero().GetTransform().Position().x; }
    int GameOvers() const { return Logged("Analytics event: GAMEOVER"); }
};

// At 55 the clock has passed 120 in one long frame, and the largest cue wins. Setting it to 100
// afterwards fires nothing, since that cue is spent until RefreshPoints arms it.
TEST_F(DisplayTest, ALongFrameFiresOnlyTheLargestCueAndAResetArmsThemAgain) {
    Begin();
    Label& cue = Get<Label>("Notice/Number");
    Display().timeCounter = 55;
    Frames(5);
    EXPECT_EQ(cue.text, "120");

    cue.text = "";
    Display().timeCounter = 100;
    Frames();
    EXPECT_EQ(cue.text, "");

    Display().RefreshPoints();
    Display().timeCounter = 100;
    Frames();
    EXPECT_EQ(cue.text, "120");
}

TEST_F(DisplayTest, TheClockCanBeFrozenOrEndless) {
    Begin();
    DebugFlags::Instance()->SetTimeInfinity(Permission::Allow);
    const float frozen = Display().timeCounter;
    Frames(10);
    EXPECT_EQ(Display().timeCounter, frozen);

    // Without this reset the flag would still hold the clock, and the second half would not test
    // InfinityTimer alone.
    DebugFlags::Reset();
    Display().InfinityTimer();
    Frames();
    EXPECT_EQ(Display().GetPlayTime(), std::numeric_limits<int>::max());
}

TEST_F(DisplayTest, ComingBackFromTheBackgroundPausesOnce) {
    Begin();
    // The second round starts with the game already paused, so it shows that another return does
    // not toggle the pause off.
    for (int i = 0; i < 2; ++i) {
        runtime->SetPaused(true);
        runtime->SetPaused(false);
        Frames(3);
        EXPECT_TRUE(Display().IsPause());
        EXPECT_EQ(Time::Scale(), 0);
    }
}

TEST_F(DisplayTest, AControlIsHiddenUntilItIsTaughtAndThenWorks) {
    Begin();
    EXPECT_FALSE(Find("btn_Jump").ActiveSelf());
    TutorialEventMessage::Trigger(TutorialEventID::BreakBlock);
    // Sent before a frame has passed since BreakBlock, this lesson takes its place: the jump card
    // comes up, while the throw stick stays hidden and the BreakBlock flag stays unset.
    TutorialEventMessage::Trigger(TutorialEventID::Jump);
    EXPECT_FALSE(Find("ThrowStick").ActiveSelf());
    EXPECT_FALSE(Save().StageData().GetTutorialFlag(static_cast<int>(TutorialEventID::BreakBlock)));
    Play("until shown JumpHint/Card\nwait 0.5\ntap btn_Jump\nuntil Dodaz Transform.position.1 >6 within 1");

    Begin();
    EXPECT_TRUE(Find("btn_Jump").ActiveSelf());
}

TEST_F(DisplayTest, TheGoalIgnoresALateHeroAndStillWorksAfterHisRevive) {
    Begin();
    Play("run 21\nclock 0.01\nwait 0.1");
    // The hero is moved here only after the time is up, so the goal must not count him. Once
    // revived, he can still run to 43 and get the verdict.
    PlaceHero(42.5f);
    Revive();
    EXPECT_EQ(Logged("Goal event call"), 0);
    Play("run 43\nuntil shown Verdict");
}

TEST_F(DisplayTest, DyingAfterTimeUpOrAfterTheGoalOpensNoSecondScreen) {
    Begin();
    Play("clock 0.01\nwait 1\nhurt 30\nwait 4");
    EXPECT_EQ(GameOvers(), 1);

    // The log still holds the entry of the first attempt, so a count of 1 below means that this
    // attempt added none.
    Begin();
    Play("run 43\nuntil shown GoalWord\nhurt 30\nuntil shown Verdict");
    EXPECT_EQ(GameOvers(), 1);
}

TEST_F(DisplayTest, ADeathDuringTheReviveOpensTheScreenWhenItEnds) {
    Begin();
    Play("hurt 30");
    // Revive would wait until the display updates again, but the second blow has to land before
    // that. The count stays 1 at the blow and becomes 2 only after the wait.
    PressRevive();
    Play("until LifeGauge LifeGaugeUIPlayer._currentLife 30\nwait 0.5\nhurt 30");
    EXPECT_EQ(GameOvers(), 1);
    Play("wait 3\nready Restart");
    EXPECT_EQ(GameOvers(), 2);
    EXPECT_FALSE(Display().GetUpdateFlag());
}

TEST_F(DisplayTest, WithNoRespawnZoneOnlyADeadHeroIsMoved) {
    struct Case {
        const char* end;
        bool checkpoint;
        float x;
    };
    // A dead hero comes back at x 10 with or without a checkpoint; one who only ran out of time
    // stays at 5. Each case ends with 30 health.
    for (const auto& [end, checkpoint, x] : {Case{"hurt 30", true, 10}, {"hurt 30", false, 10}, {"clock 0.01", true, 5}}) {
        SCOPED_TRACE(Format("{0}, checkpoint {1}", end, checkpoint));
        Restart();
        Begin();
        Find("Start/RespawnZone").SetActive(false);
        if (!checkpoint) KelbotLevelManager::GetKelbotLevelManager()->CurrentCheckPoint = nullptr;
        PlaceHero(5);
        Play(end);
        Revive();
        EXPECT_NEAR(HeroX(), x, 0.5f);
        EXPECT_EQ(Hero().health->CurrentHealth, 30);
    }
}

TEST_F(DisplayTest, TheTipIsTheFirstUntilTheStageHasARecord) {
    Play("scene Title\nscene Title\nwait 0.1");
    ASSERT_EQ(FindComponents<StageInfoUI>().size(), 1u);
    StageInfoUI& card = *StageInfoUI::GetInstance();
    const auto titlesShown = [&] {
        std::set<std::string> titles;
        for (int i = 0; i < 30; ++i) {
            StageInfoUI::StartStageInfo(0, 0, 0);
            titles.insert(card.m_title->text);
        }
        return titles;
    };
    EXPECT_EQ(titlesShown().size(), 1u);
    Save().StageData().AddStageData(0, 0, 0, 1, 1);
    EXPECT_GT(titlesShown().size(), 1u);
    // The calls still pass world 0, yet the title changes: it follows the world of the attempt,
    // not the arguments.
    Attempt().SetWorld(9);
    EXPECT_THAT(titlesShown(), testing::ElementsAre("Unknown"));
}

TEST_F(DisplayTest, TheDustCountClimbsByFivesThenOnesAndStaysLargeForAMoment) {
    Begin();
    const UI_DustCore& counter = *FindComponent<UI_DustCore>();
    Label& count = *counter.m_ScoreText;
    const float usualSize = count.fontSize;
    // Fives are taken while at least five remain, then ones: 0 to 12 gives 5, 10, 11, 12, and 15
    // to 21 gives 20, 21. Each row starts from the total before it, so their order matters.
    const std::pair<int, std::vector<std::string>> climbs[] = {
        {12, {"5", "10", "11", "12"}}, {15, {"13", "14", "15"}}, {21, {"20", "21"}}};
    for (const auto& [total, steps] : climbs) {
        Hero().sweeping->dustTotalStockCount = total;
        DustEvent::Trigger("DustGet");
        std::vector<std::string> shown{count.text};
        ASSERT_TRUE(Until([&] {
            if (shown.back() != count.text) shown.push_back(count.text);
            return count.text == ToText(total);
        }));
        shown.erase(shown.begin());
        EXPECT_EQ(shown, steps) << total;
        EXPECT_EQ(count.fontSize, usualSize * UI_DustCore::BIG_FONT_SCALE);
        // The large size must outlast the last step by 0.4 seconds and be gone by 0.6.
        Wait(0.4);
        EXPECT_EQ(count.fontSize, usualSize * UI_DustCore::BIG_FONT_SCALE);
        Wait(0.2);
        EXPECT_EQ(count.fontSize, usualSize);
    }
}

}  // namespace
}  // namespace kelbot
