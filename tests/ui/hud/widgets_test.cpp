/*
 * Loads small layouts and drives life gauges, boss hearts, skill gauges, markers and the advert
 * button, then reads which parts are lit, filled or open. No stage or hero runs here: the tests
 * supply the values themselves, through Health components, event messages or setters.
 */
#include "character/health/health.hpp"
#include "engine/animation/animator.hpp"
#include "engine/widgets/image.hpp"
#include "support/game_test.hpp"
#include "ui/hud/ads_buttons.hpp"
#include "ui/hud/circle_gauges.hpp"
#include "ui/hud/life_gauge_ui_player.hpp"
#include "ui/hud/ui_boss_life.hpp"
#include "ui/kit/dynamic_mask.hpp"
#include "util/errors/exeption_helper.hpp"

namespace kelbot {
namespace {

class LifeGaugeTest : public GameTest {
public:
    LifeGaugeTest() {
        Load(R"(
- {name: First, use: UI/GameUI/LifeGauge}
- {name: Second, use: UI/GameUI/LifeGauge}
- {name: A, components: [Health, LifeGaugeController: {lifeGaugeTag: PlayerHuman, health: .}]}
- {name: B, components: [Health, LifeGaugeController: {lifeGaugeTag: PlayerHuman, health: .}]}
)");
    }

    // Only writes the numbers; the caller goes on to Bind or OnHealthChanged, which passes them to
    // the gauge.
    LifeGaugeController& WithLife(std::string_view name, int current, int max) {
        Get<Health>(name).CurrentHealth = current;
        Get<Health>(name).MaximumHealth = max;
        return Get<LifeGaugeController>(name);
    }

    /// "#" for a full dot and "-" for an empty one.
    std::string Dots(std::string_view gauge) {
        std::string shown;
        for (LifeDotUI* dot : Get<LifeGaugeUIPlayer>(gauge).instances) {
            // A dot with a hidden background is left out, so the length of the text is the number
            // of dots in use.
            if (dot->background->ActiveSelf()) shown += dot->forground->ActiveSelf() ? '#' : '-';
        }
        return shown;
    }
};

// A dot stands for ten life and a part of ten is dropped: 25 of 30 gives two full dots out of
// three, and 44 of 45 gives four out of four.
TEST_F(LifeGaugeTest, EachHealthTakesTheFirstFreeGaugeAndTalksToItAlone) {
    WithLife("A", 30, 30).Bind();
    WithLife("B", 44, 45).Bind();
    WithLife("A", 25, 30).OnHealthChanged();
    EXPECT_EQ(Dots("First"), "##-");
    EXPECT_EQ(Dots("Second"), "####");

    // Once unbound, A can fall to 0 without changing the gauge it had.
    Get<LifeGaugeController>("A").Unbind();
    WithLife("A", 0, 30).OnHealthChanged();
    EXPECT_EQ(Dots("First"), "##-");

    // Switching the gauge off and on keeps its tie to B, whose new maximum of 60 then adds two
    // empty dots.
    Find("Second").SetActive(false);
    Find("Second").SetActive(true);
    LifeGaugeMaxLifeChangedEventMessage::Trigger(LifeGaugeTag::PlayerHuman, &Get<Health>("B"), 60);
    EXPECT_EQ(Dots("Second"), "####--");
}

TEST_F(LifeGaugeTest, DotsAreLaidOutInRowsAndSurviveOddSettings) {
    auto& gauge = Get<LifeGaugeUIPlayer>("First");
    gauge.SetOffset({1, 1});
    gauge.SetSpacing({2, 0});
    gauge.SetNewLineSpacing({0, 3});
    gauge.SetLineSize(5);
    // With five to a line, dot 19 is in row 3, column 4, both counted from 0: x is 1 + 4 * 2 = 9
    // and y is 1 + 3 * 3 = 10.
    EXPECT_EQ(gauge.instances[19]->GetTransform().LocalPosition(), Vector3(9, 10, 0));
    // A line size of 0 puts all dots in one row, so x becomes 1 + 19 * 2 = 39 and y stays at the
    // offset of 1.
    gauge.SetLineSize(0);
    EXPECT_EQ(gauge.instances[19]->GetTransform().LocalPosition(), Vector3(39, 1, 0));

    // With no life per dot there is nothing to divide by, yet the calls must return and
    // GetLIfeplusGauge must still hold two entries.
    gauge.lifesPerIgon = 0;
    gauge.Initialize(2, 2);
    gauge.SetCachedLifeFramework(2);
    EXPECT_EQ(Dots("First"), "");
    EXPECT_EQ(gauge.GetLIfeplusGauge().size(), 2u);
}

using DisplayWidgetTest = GameTest;

TEST_F(DisplayWidgetTest, TheBossHasAHeartForEveryTenLifeAndNeverRegainsOne) {
    Load("- use: UI/GameUI/BossLife");
    const auto& hearts = UI_BossLife::GetInstance()->m_HeartList;
    const auto full = [&] { return std::ranges::count_if(hearts, [](auto heart) { return heart->Child(0).ActiveSelf(); }); };
    UI_BossLife::StartBoss(95);
    Wait(1.2);
    EXPECT_EQ(full(), 9);
    // Hearts follow the life rounded down to tens: 89 leaves 8, going back to 95 does not light
    // the ninth again, and -25 leaves 0.
    for (const auto& [life, left] : {std::pair{89.f, 8}, {95.f, 8}, {-25.f, 0}}) {
        UI_BossLife::SetBossLife(life);
        EXPECT_EQ(full(), left) << life;
    }
    UI_BossLife::EndBoss();
    EXPECT_FALSE(Find("BossLife").ActiveSelf());
}

TEST_F(DisplayWidgetTest, ASkillMessageFillsItsOwnGauge) {
    using EventType = DavozSkillProgressEventMessage::EventType;
    Load("- use: UI/GameUI/SkillGauges");
    DavozSkillProgressEventMessage::Trigger(EventType::GreenStockChanged, 0.4f);
    EXPECT_EQ(Get<DynamicCircleMask>("Shield/Pie").progress, 0.4f);
    EXPECT_EQ(Get<DynamicCircleMask>("Shockwave/Pie").progress, 0);
    // A value that belongs to no gauge is refused with an exception, not silently ignored.
    EXPECT_THROW(DavozSkillProgressEventMessage::Trigger(EventType{3}, 1), ArgumentError);
}

TEST_F(DisplayWidgetTest, MarkerSlotsAreFullThenChargingThenEmpty) {
    Load(R"(
- {name: Markers, components: [DodazMarkersUI: {unitTemplate: Slot}]}
- name: Slot
  active: false
  components: [RectTransform, DynamicMask, DynamicCircleMask, DodazMarkerUnitUI: {dynamicCircleMask: ., circleImage: Disc}]
  children: [{name: Disc, components: [Image]}]
)");
    Frames();
    auto& markers = Get<DodazMarkersUI>("Markers");
    const auto shares = [&] {
        std::vector<float> all;
        for (DodazMarkerUnitUI* slot : markers.instances) all.push_back(slot->dynamicCircleMask->progress);
        return all;
    };
    // Slots before the current count are full, the slot at the count shows the charge of 0.5 and
    // later ones are empty. Here three of five are ready.
    EXPECT_THAT(shares(), testing::ElementsAre(1, 1, 1, 0.5f, 0));
    EXPECT_EQ(markers.instances[3]->circleImage->color, Color(1, 0, 0, 1));

    markers.SetMax(2);
    markers.SetCurrent(1);
    // The slots are read after a frame with the new numbers. One ready out of two gives a full and
    // a charging slot, and the surplus ones are gone from Markers.
    Frames();
    EXPECT_THAT(shares(), testing::ElementsAre(1, 0.5f));
    EXPECT_EQ(Find("Markers").ChildCount(), 2);
}

TEST_F(DisplayWidgetTest, TheAdvertButtonClosesAfterItsAdvertOrAtGameOver) {
    Load(R"(
- name: Offer
  components:
    - Animator: {controller: {parameters: {IsOpen: false, CancelImmediate: trigger}, states: {idle: {}}}}
    - AdsButtonUI: {animator: .}
)");
    const auto isOpen = [&] { return Get<Animator>("Offer").GetBool("IsOpen"); };
    AdsButtonEventMessage::TriggerSpawnAdsButton();
    EXPECT_TRUE(isOpen());
    AdsButtonEventMessage::TriggerGameOverOpen();
    EXPECT_FALSE(isOpen());

    AdsButtonEventMessage::TriggerSpawnAdsButton();
    Get<AdsButtonUI>("Offer").OnPressButtonPlayAds();
    // Lets frames pass, since the advert need not be over when the press returns.
    EXPECT_TRUE(Until([&] { return !isOpen(); }));
    EXPECT_THROW(EventMessageManager::Send(AdsButtonEventMessage{AdsButtonEventType{5}}), InvalidSwitchException);
}

}  // namespace
}  // namespace kelbot
