/*
 * Hands its level name to the level manager, where an empty one leads to the start screen.
 */
#include "character/level/level_selector.hpp"

#include "character/level/level_manager.hpp"

namespace kelbot {

ENGINE_TYPE(LevelSelector, Component) { type.FIELD(LevelName).OPERATION(GoToLevel); }

void LevelSelector::GoToLevel() { LevelManager::Instance()->GotoLevel(LevelName); }

}  // namespace kelbot
