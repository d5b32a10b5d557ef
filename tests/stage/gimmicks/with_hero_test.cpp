/*
 * Puts the hero and his companions on or into moving gimmicks and checks that they are carried,
 * tipped, pushed aside or noticed as they should be. Each case loads a fresh scene, places the
 * characters by hand, lets time pass and then compares positions, angles or animation states. The
 * ride test instead samples every frame, because judder would not show in a final position.
 */
#include "engine/animation/animator.hpp"
#include "player/dust/dust.hpp"
#include "player/hero_test.hpp"
#include "stage/gimmicks/stage_gimmick_shutter.hpp"

namespace kelbot {
namespace {

using GimmickHeroTest = HeroTest;

TEST_F(GimmickHeroTest, HeroRobotAndDustRideWithoutSlidingOrJudder) {
    const std::pair<std::string, std::string> rides[] = {
        {"MovingPlatform", "Physics2DMovingPlatform.checkpoints.1.point: [6, 0]"},
        {"MovingPlatform", "Physics2DMovingPlatform.checkpoints.1.point: [0, 5]"},
        {"RailPlatform", "Last/position: [8, 0]"},
        {"RailPlatform", "Middle/active: true, Middle/position: [4, 6], Middle/RailNode.isCurveNode: true"},
        {"RailPlatform", "Middle/active: true, Middle/position: [4, 0], Last/position: [4, 4]"},
    };
    for (const auto& [name, path] : rides) {
        SCOPED_TRACE(name + " " + path);
        // The deck is made 5 wide so that three riders fit next to each other, and the platform
        // stays inactive until the sweep area is off, so it has not moved before the riders are
        // seated.
        LoadHero("  - {use: Gimmicks/" + name + ", active: false, position: [-4, 2.5], set: {" + path +
                 ", Deck/SpriteRenderer.size.x: 5}}\n"
                 "  - {use: Dust/One, position: [9, 0.5]}");
        Find("SweepCurve").Root().FindChild("SweepArea")->SetActive(false);
        Find(name).SetActive(true);
        SceneObject* const riders[] = {&Hero().GetObject(), &Robot().GetObject(), &FindComponent<Dust>()->GetObject()};
        const Vector2 seats[] = {{-4, 3.02f}, {-5.5f, 3.5f}, {-2.5f, 3.3f}};
        for (int i = 0; i < 3; ++i) riders[i]->GetTransform().SetPosition(seats[i]);
        // The riders are dropped slightly above the deck and need a moment to settle, so the
        // reference seats are taken only after this second.
        Wait(1);

        const auto seat = [&](int i) { return riders[i]->GetTransform().Position().XY() - Where("Deck"); };
        const Vector2 first[] = {seat(0), seat(1), seat(2)};
        Vector2 last[] = {first[0], first[1], first[2]};
        // Slide: how far a rider strays from his seat; shake: how far his seat moves in one frame.
        float slide[3] = {}, shake[3] = {}, travel = 0, jerk = 0;
        Vector2 place = Where("Deck"), stride;
        for (int frame = 0; frame < 12 * 60; ++frame) {
            Frames();
            for (int i = 0; i < 3; ++i) {
                // Both values are relative to the deck: slide compares with the first seat and
                // finds slow drift, while shake compares with the previous frame and finds jitter
                // that a drift limit would miss.
                slide[i] = std::max(slide[i], Vector2::Distance(seat(i), first[i]));
                shake[i] = std::max(shake[i], Vector2::Distance(seat(i), std::exchange(last[i], seat(i))));
            }
            // std::exchange returns the deck's former place while storing the new one, so this is
            // the movement of one frame. The first frame has no earlier movement to compare with,
            // and counting it would report the deck's whole speed as a jerk.
            const Vector2 moved = Where("Deck") - std::exchange(place, Where("Deck"));
            if (frame > 0) jerk = std::max(jerk, Vector2::Distance(moved, stride));
            stride = moved;
            travel += moved.Length();
        }
        // Without this a platform that never started would pass the other limits.
        EXPECT_GT(travel, 12);
        EXPECT_LT(jerk, 0.01f);
        EXPECT_THAT(slide, testing::ElementsAre(testing::Lt(0.05f), testing::Lt(0.05f), testing::Lt(0.15f)));
        EXPECT_THAT(shake, testing::Each(testing::Lt(0.02f)));
    }
}

TEST_F(GimmickHeroTest, ASeesawTipsUnderHimAndComesBackLevel) {
    LoadHero("  - {use: Gimmicks/Seesaw, position: [4, 0.5]}");
    // He stands 2.4 to the right of the pivot at x = 4, so the plank turns clockwise, which is a
    // negative angle. He must also keep his place on the slope instead of sliding off.
    MoveTo("Dodaz", {6.4f, 1.6f});
    Wait(2);
    EXPECT_NEAR(Body("Plank").Rotation(), -15, 2.5f);
    EXPECT_NEAR(Where("Dodaz").x, 6.4f, 0.3f);
    MoveTo("Dodaz", {-4, 0});
    Wait(5);
    EXPECT_NEAR(Body("Plank").Rotation(), 0, 2);
}

TEST_F(GimmickHeroTest, AShutterThatClosesOnHimPushesHimAside) {
    LoadHero("  - {use: Gimmicks/Shutter, position: [4, 3.5], set: {StageGimmickShutter.openKeptTime: 0}}");
    auto& shutter = Get<StageGimmickShutter>("Shutter");
    // The places lie left of the middle, right of it and exactly on it, where neither side is
    // nearer. In each case he has to end more than 0.8 to one side and still at ground height,
    // neither lifted nor pressed into the floor.
    for (const float x : {3.5f, 3.9f, 4.f, 4.3f}) {
        shutter.SetNextState(Signal::Active);
        Wait(1);
        MoveTo("Dodaz", {x, 0.02f});
        shutter.SetNextState(Signal::Inactive);
        Wait(2.5);
        EXPECT_NEAR(Where("Dodaz").y, 0, 0.05f) << x;
        EXPECT_GT(std::abs(Where("Dodaz").x - 4), 0.8f) << x;
    }
}

TEST_F(GimmickHeroTest, DecorSwingsTheWayHeGoesUnlessSomethingIsInIt) {
    const struct {
        std::string decor;
        float speed;
        bool occupied;
        std::string state;
    } cases[] = {
        {"Grass", 5, false, "swing"}, {"Grass", -5, true, "swing_reverse"},
        {"Cable", -5, true, "swing"}, {"Tree", -5, false, "swing_reverse"},
        {"Tree", 5, true, "rest"},
    };
    for (const auto& [decor, speed, occupied, state] : cases) {
        LoadHero("  - {use: Gimmicks/" + decor + ", position: [4, 1]}");
        if (occupied) MoveTo("Davoz", {4, 0.5f});
        // Whoever stands inside needs a few steps to be registered before the hero enters, or the
        // decor would still count as empty.
        Steps(10);
        MoveTo("Dodaz", {4, 0.5f});
        Body("Dodaz").SetVelocity({speed, 0});
        Wait(0.3);
        EXPECT_TRUE(Get<Animator>(decor).CurrentState().IsName(state)) << decor << " " << state;
    }
}

}  // namespace
}  // namespace kelbot
