/*
 * Starts a short stage by driver script and hands its live singletons to the tests built on it.
 * Call Begin before Display or Hero, because both dereference what the lookup returns.
 */
#pragma once

#include "core/run/temp_data.hpp"
#include "core/save/kelbot_save.hpp"
#include "play/driver/driver.hpp"
#include "player/hero/character_dodaz.hpp"
#include "support/game_test.hpp"
#include "ui/hud/game_main_ui.hpp"

namespace kelbot {

/// An attempt at a short stage, with the real hero and display.
class AttemptTest : public GameTest {
public:
    void Play(const std::string& script) { drive::Driver(runtime).Play(script); }
    // Waits for m_bUpdate, so the stage is already running when the test goes on.
    void Begin(int world = 0, int stage = 0, int difficulty = 0) {
        Play(Format("stage {0} {1} {2} Sprint\nuntil GameMainCanvas GameMainUI.m_bUpdate true", world, stage, difficulty));
    }

    static GameMainUI& Display() { return *GameMainUI::GetInstance(); }
    static CharacterDodaz& Hero() { return *CharacterDodaz::TryGetInstance(); }
    static KelbotSave& Save() { return *KelbotSave::Instance(); }
    static TempData& Attempt() { return *TempData::Instance(); }
};

}  // namespace kelbot
