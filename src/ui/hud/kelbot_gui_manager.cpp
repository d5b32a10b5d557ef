/*
 * Makes the game's interface manager type known to the engine.
 */
#include "ui/hud/kelbot_gui_manager.hpp"

namespace kelbot {

ENGINE_SUBTYPE(KelbotGUIManager);

}  // namespace kelbot
