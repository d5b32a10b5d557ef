#pragma once

#include "character/level/game_manager.hpp"

namespace kelbot {

/// Turns the pause events into the game's pause: the flag, every registered object, the adverts and the time scale.
class KelbotGameManager : public GameManager {
public:
    void Pause() override;
    void UnPause() override;
    void SwitchPause() override;
};

}  // namespace kelbot
