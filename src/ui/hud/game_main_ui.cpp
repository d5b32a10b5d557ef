#include "ui/hud/game_main_ui.hpp"

namespace kelbot {

ENGINE_TYPE(GameMainUI, Component) { type.READABLE(m_bUpdate).READABLE(m_isPause); }

GameMainUI* GameMainUI::GetInstance() {
    if (!*m_Instance) *m_Instance = FindComponent<GameMainUI>();
    return *m_Instance;
}

}  // namespace kelbot
