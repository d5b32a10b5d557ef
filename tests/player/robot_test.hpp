#pragma once

#include "player/dust/character_kelbot_sweeping.hpp"
#include "player/hero_test.hpp"
#include "player/robot/character_kelbot_morph_ball.hpp"

namespace kelbot {

/// The real hero and robot on the course, with the stage camera.
class RobotTest : public HeroTest {
protected:
    using BallState = CharacterKelbotMorphBall::StateID;

    /// The long level stretch of the course lies round this x.
    static constexpr float Plain = 64;

    /// `objects` follows the scene's list of objects.
    void LoadCourse(float startX, const std::string& objects = "") {
        Load(fmt::format("extends: RobotCourse\nset: {{Start/position: [{}, 0.05]}}\nobjects:\n{}", startX, objects));
        Get<GameMainUI>("Display").SetUpdateFlag(true);
        Steps(50);
    }

    void LoadMindless(const std::string& objects = "") {
        LoadCourse(Plain, objects);
        Robot().behaviourTreeOwner->StopBehaviour();
    }

    CharacterKelbotMorphBall& Ball() { return *Robot().morphBall; }

    void Launch(Vector2 from, Vector2 velocity) {
        Ball().StartMorpthPowerLaserBall();
        MoveTo("Davoz", from);
        Body("Davoz").SetVelocity(velocity);
    }

    bool Becomes(BallState state, double seconds) {
        return Until([&] { return Ball().CurrentState() == state; }, seconds);
    }

    /// A still target with 100 life, one unit square.
    static std::string Target(const std::string& name, Vector2 position) {
        return fmt::format(
            "  - {{name: {}, layer: Enemies, position: [{}, {}], components: [Rigidbody2D: {{bodyType: Kinematic}}, "
            "BoxCollider2D, Health: {{InitialHealth: 100, MaximumHealth: 100}}]}}\n",
            name, position.x, position.y);
    }
};

}  // namespace kelbot
