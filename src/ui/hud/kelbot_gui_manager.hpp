#pragma once

#include "character/level/gui_manager.hpp"

namespace kelbot {

/// The game's interface manager. It does nothing by itself, since `GameMainUI` runs the display.
class KelbotGUIManager : public GUIManager {
protected:
    void OnStart() override {}
};

}  // namespace kelbot
