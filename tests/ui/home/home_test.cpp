/*
 * Checks the home screen: which stages are open, what their buttons and windows show, and how its
 * menus follow one another. Lock rules are tested by direct calls on positions and tables, while
 * most other tests open the title scene with a prepared save and press buttons or call their
 * handlers. One test taps at random with two fingers and then requires that the screen can still
 * be brought back to its stages.
 */
#include <random>

#include "core/score/result_score_data.hpp"
#include "engine/input/input.hpp"
#include "engine/panels/panel.hpp"
#include "engine/widgets/pointer_events.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "ui/home/ads_item_ui.hpp"
#include "ui/home/home_ui.hpp"
#include "ui/home/stage_object.hpp"
#include "ui/home/stage_progress.hpp"
#include "ui/home/unlock_info_menu.hpp"
#include "ui/title/title_scene_test.hpp"

namespace kelbot {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

struct HomeTest : TitleSceneTest {
    HomeUI& Home() { return Get<HomeUI>("Home"); }
};

TEST_F(HomeTest, AStageIsLockedExactlyBeyondTheOpenPosition) {
    // The position is compared by level, then world, then stage, and CheckLock takes world, stage
    // and level. All of level 0 is therefore open, world 1 is open on level 1, and stage 1 of
    // world 2 is the last open one. The three cases below go one stage, one world and one level
    // beyond it.
    StagePosition{.level = 1, .world = 2, .stage = 1}.Open();
    EXPECT_FALSE(StageObject::CheckLock(5, 3, 0));
    EXPECT_FALSE(StageObject::CheckLock(1, 3, 1));
    EXPECT_FALSE(StageObject::CheckLock(2, 1, 1));
    EXPECT_TRUE(StageObject::CheckLock(2, 2, 1));
    EXPECT_TRUE(StageObject::CheckLock(3, 0, 1));
    EXPECT_TRUE(StageObject::CheckLock(0, 0, 2));
}

TEST_F(HomeTest, RankRules) {
    ComeHome("0 1 0 80");  // Two stages rated A.
    // This record does not count towards the rule: "Rank:A:3" is still refused with it in the
    // save.
    Save().StageData().AddStageData(0, 2, 1, 100000, 60);
    // A better rank satisfies a lower one, so two stages at A also meet "Rank:C:2". An unknown
    // rank is refused, but a text that is not "Rank", a rank and a number is no rule and locks
    // nothing.
    const std::pair<const char*, bool> cases[] = {
        {"Rank:A:2", true}, {"Rank:C:2", true}, {"Rank:A:3", false}, {"Rank:S:1", false}, {"Rank:?:1", false},
        {"Rank:S", true},   {"Rank:S:x", true}, {"Stars:S:9", true}, {"", true},
    };
    for (const auto& [text, allowed] : cases) {
        const auto table = std::make_shared<ScriptableStageLockData>();
        // Rows count stages from 1 across all worlds, so row 4 belongs to world 0, stage 3, and
        // stage 2 beside it has none.
        table->LockDataList = {{4, text}};
        Home().m_stageLockData = table;
        EXPECT_EQ(Home().StageUnlockCheck(0, 3), allowed) << text;
        EXPECT_TRUE(Home().StageUnlockCheck(0, 2)) << "it has no row";
    }
    // Without a table nothing is refused.
    Home().m_stageLockData = {};
    EXPECT_TRUE(Home().StageUnlockCheck(0, 3));
}

TEST_F(HomeTest, EveryStageHasALockRowThatCanBeMet) {
    const auto table = Resources::Require<ScriptableStageLockData>("Data/StageLock");
    // The first stage needs no row. The others must follow in order without a gap, up to 24.
    int expectedIndex = 2;
    for (const KelbotStageLockData& row : table->LockDataList) {
        EXPECT_EQ(row.StageIndex(), expectedIndex++);
        // A rank rule counts stages of its own world, so it may not ask for more than come before
        // it there. Index 8 is stage 2-4, with (8 - 1) % 4 = 3 before it.
        const int earlierInWorld = (row.StageIndex() - 1) % StagePosition::kStagesPerWorld;
        if (const auto rule = RankRule::Of(row)) {
            EXPECT_LE(std::stoi(rule->count), earlierInWorld) << row.StageIndex();
        }
    }
    EXPECT_EQ(expectedIndex, 25);
}

TEST_F(HomeTest, UnlockInformationNamesTheStageBeforeAndTheRank) {
    OpenOn(Selection::Logo);
    const auto textFor = [this](std::optional<KelbotStageLockData> row) {
        // The pointer is to this call's own copy of the row, so the text is read before the call
        // returns.
        Get<UnlockInfoMenu>("UnlockInfo").Initialize(row ? &*row : nullptr);
        return Text("Conditions");
    };
    EXPECT_THAT(textFor({{8, "Rank:B:2"}}), EndsWith("2-3\nEarn rank B or better on 2 of the stages in world 2"));
    // A rule without its number adds no line about ranks; clearing the stage before is all that is
    // named.
    EXPECT_THAT(textFor({{6, "Rank:B"}}), EndsWith("Clear stage 2-1"));
    // A null row leaves the text of the call before in place.
    EXPECT_THAT(textFor({}), EndsWith("Clear stage 2-1"));
}

TEST_F(HomeTest, ButtonsShowTheirRecordsAndGatherNoMarks) {
    ComeHome("0 0 0 100");
    // Filling the buttons again must replace their marks: were they added each time, the count at
    // the end would exceed 1 + 4.
    for (int fill = 0; fill < 3; ++fill) Home().OnClickLevelButton(0);
    Frames();
    EXPECT_EQ(Get<StageObject>("Shown/Stage1").GetRate(), TotalRating::Amazing);
    EXPECT_EQ(Text("Shown/Stage1/Play/Face/Best/Score"), ToText(ResultScoreData::Instance()->GetMaxScore(0, 0, 0)));
    // Max stands for a stage without a rating, so its rank is hidden.
    EXPECT_EQ(Get<StageObject>("Shown/Stage2").GetRate(), TotalRating::Max);
    EXPECT_FALSE(Find("Shown/Stage2/Play/Face/Rank").ActiveSelf());
    EXPECT_FALSE(Find("Shown/Stage3/Play/Face/Try").ActiveSelf());
    EXPECT_EQ(Find("Shown/Stage4/Play/Face/Marks").ChildCount(), 1 + 4);
}

TEST_F(HomeTest, TheButtonOfTheOpenMenuIsIgnored) {
    ComeHome("0 0 0 50");
    // The wait lets a change of menu finish, so a press that has no effect was refused because its
    // menu is open.
    const auto press = [this](void (HomeUI::*button)()) {
        (Home().*button)();
        Wait(1);
    };
    // If the button were a toggle, the second press would close the collection again.
    for (int twice = 0; twice < 2; ++twice) press(&HomeUI::OnClickDecoButton);
    EXPECT_TRUE(Home().IsCollectionMenu());
    for (int thrice = 0; thrice < 3; ++thrice) press(&HomeUI::OnClickOptionButton);
    Play("expect BottomButton Image.sprite Texture/UI/collection/button_home_down");
    press(&HomeUI::OnClickDecoButton);
    Play("ready Shown/Stage1/Play");
}

TEST_F(HomeTest, TheItemWindowNamesTheNextRatingAndRecommendsAnItem) {
    ComeHome("0 0 0 50");
    const ResultScoreData& scores = *ResultScoreData::Instance();
    const int listed = scores.GetRecommendedItem(0, 0, 0);
    using enum TotalRating;
    // The top rating has nothing above it, so its text gives the total instead. A stage without a
    // rating (Max) aims at Good, as Poor does. For Good and Poor the item is number 2, whatever
    // the stage lists.
    const std::tuple<TotalRating, const char*, int> cases[] = {
        {Amazing, "Amazing! This stage holds {0} dust in all", listed},
        {Excelent, "{0} dust to be rated Amazing", listed},
        {Great, "{0} dust to be rated Excellent", listed},
        {Good, "{0} dust to be rated Great", 2},
        {Poor, "{0} dust to be rated Good", 2},
        {Max, "{0} dust to be rated Good", listed},
    };
    for (const auto& [rate, text, item] : cases) {
        Get<AdsItemUI>("ItemWindow").OpenAdsItemWindow(0, {}, rate);
        EXPECT_THAT(Text("Panel/Target"), HasSubstr(Format(text, scores.GetNextKakeraCount(0, 0, 0, rate))));
        // Counts the buttons from 1, so the time item is 2. The comparison also requires that the
        // other two have no badge.
        int number = 0;
        for (const char* button : {"Life", "Time", "Bomb"}) {
            EXPECT_EQ(Find(Format("Choices/{0}/Face/Badge", button)).ActiveSelf(), ++number == item) << text;
        }
    }
}

TEST_F(HomeTest, RestlessTappingNeverStrandsTheScreen) {
    // Their order matters below, where the first one that can be reached is tapped.
    const std::vector<std::string> waysBack = {"DescriptionsClose", "ItemsClose", "UnlockClose",
                                               "Review/Panel/Decline"};
    std::vector<std::string> buttons = {"TopButton",         "BottomButton",          "NextWorld",
                                        "PreviousWorld",     "Normal/Ear/Tag",        "Hard/Ear/Tag",
                                        "Shown/Stage1/Play", "Shown/Stage3/Lock/Why", "Explain"};
    buttons.insert(buttons.end(), waysBack.begin(), waysBack.end());
    const auto centre = [this](const std::string& name) {
        return RectTransform::Of(Find(name)).LocalToScreen(RectTransform::RectOf(Find(name)).Center());
    };
    // A button counts when its centre is on the screen and it is what a press there would hit, so
    // one that is covered or switched off is left out.
    const auto reachable = [&](const std::string& name) {
        return Rect({}, Screen::Size()).Contains(centre(name)) && PointerEvents::HandlerAt(centre(name)) == &Find(name);
    };

    // The seed is fixed, so a failing run can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 6; ++round) {
        OpenOn(Selection::Logo);
        Play(round % 2 ? "cleared 0 3 1 50 review" : "cleared 1 3 0 50");
        // Two fingers, each of which comes down on a button or lifts in any frame.
        std::optional<Vector2> fingers[2];
        // New presses end after 600 frames, but the loop goes on until both fingers are up; one
        // left down would disturb the way back.
        for (int frame = 0; frame < 600 || fingers[0] || fingers[1]; ++frame) {
            for (int id = 0; id < 2; ++id) {
                const std::string& button = buttons[random() % buttons.size()];
                if (fingers[id]) {
                    // Lifts with a chance of one in four a frame, at the point where the finger
                    // came down, and empties its place for the next press.
                    if (random() % 4 == 0) InputFeed::ReleasePointer(id, *std::exchange(fingers[id], std::nullopt));
                } else if (frame < 600 && reachable(button)) {
                    InputFeed::PressPointer(id, fingers[id].emplace(centre(button)));
                }
            }
            Frames();
        }

        // Up to four attempts, a second apart so that fades can end. A window in front is closed
        // first. If just one of the two menu buttons can be reached, that one is tapped.
        for (int step = 0; step < 4; ++step) {
            Wait(1);
            const auto back = std::ranges::find_if(waysBack, reachable);
            if (back != waysBack.end()) {
                Play("tap " + *back);
            } else if (reachable("TopButton") != reachable("BottomButton")) {
                Play(reachable("TopButton") ? "tap TopButton" : "tap BottomButton");
            }
        }
        SCOPED_TRACE(round);
        // The real check: a stage can be opened and its window closed again, whatever the tapping
        // left behind.
        Play("ready Shown/Stage1/Play\ntap Shown/Stage1/Play\nready ItemsClose\ntap ItemsClose\nuntil gone Items");
    }
}

TEST_F(HomeTest, APlaceholderHoldsTheScreenForAMoment) {
    ComeHome("0 0 0 50");
    Home().OnClickDonationButton();
    // The guard must still be up a second later. Below, the stage button becomes ready again
    // without any tap.
    Wait(1);
    EXPECT_TRUE(Find("FrontGuard").ActiveSelf());
    EXPECT_TRUE(Panel::FindOnScreen("[仮機能] : Click:OnClickDonationButton"));
    Play("ready Shown/Stage1/Play");
}

}  // namespace
}  // namespace kelbot
