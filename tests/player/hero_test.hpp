#pragma once

#include "character/character_test.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "character/movement/character_physics_2d_horizontal_movement.hpp"
#include "engine/graph/graph_owner.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/robot/character_kelbot.hpp"
#include "ui/hud/game_main_ui.hpp"

namespace kelbot {

/// The real hero, standing at (-4, 0) in a stage that is running, with a robot that has no will of its own.
class HeroTest : public CharacterTest {
protected:
    void LoadHero(const std::string& objects = "") {
        LoadYard(objects, "HeroYard");
        Get<GameMainUI>("Display").SetUpdateFlag(true);
        Steps(3);
        Robot().behaviourTreeOwner->StopBehaviour();
        Robot().horizontalMovement->SetHorizontalMove(0);
        Steps(25);
    }

    CharacterDodaz& Hero() { return Get<CharacterDodaz>("Dodaz"); }
    CharacterKelbot& Robot() { return *Hero().kelbot(); }
    KelbotInputManager& Controls() { return *KelbotInputManager::RInstance(); }

    /// Gives the layout a button that no shipped one has.
    QFInput::IMButton& AddButton(Ref<QFInput::IMButton> InputManager::*button) {
        return *(Controls().*button = Controls().AddButton("Extra"));
    }

    /// Holds the button down for that many fixed steps, and runs until its release has been acted on.
    void Press(QFInput::IMButton& button, int steps = 1) {
        button.TriggerButtonDown();
        Steps(steps);
        button.TriggerButtonUp();
        Steps(2);
    }
};

}  // namespace kelbot
