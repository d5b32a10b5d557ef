#pragma once

#include "character/actor/character_physics_2d.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/health/health.hpp"
#include "support/game_test.hpp"

namespace kelbot {

/// Tests on the yard's floor of tiles, whose top is at y = 0.
class CharacterTest : public GameTest {
protected:
    /// `objects` is a list of objects to add. They have started when this returns.
    void LoadYard(const std::string& objects, const std::string& scene = "Yard") {
        Load("extends: " + scene + "\nobjects:\n" + objects);
        Steps();
    }

    /// The player stands on the floor, and the controls are bound, when this returns.
    void LoadPlayground(const std::string& objects = "") {
        LoadYard(objects, "Playground");
        Steps(25);
    }

    Vector2 Where(std::string_view path) { return Find(path).GetTransform().Position(); }
    void MoveTo(std::string_view path, Vector2 position) { Find(path).GetTransform().SetPosition(position); }
    Rigidbody2D& Body(std::string_view path) { return Get<Rigidbody2D>(path); }
};

inline testing::Matcher<Vector2> IsNear(float x, float y, float tolerance = 0.001f) {
    return testing::AllOf(testing::Field(&Vector2::x, testing::FloatNear(x, tolerance)),
                          testing::Field(&Vector2::y, testing::FloatNear(y, tolerance)));
}

}  // namespace kelbot
