#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// The head-up display of a stage, and the clock of the attempt.
class GameMainUI : public Component {
public:
    static void Describe(Type<GameMainUI>& type);

    /// Null when no display is loaded.
    static GameMainUI* GetInstance();

    void StartGame() { m_bUpdate = true; }
    void GameClear() { m_bUpdate = false; }
    void SetUpdateFlag(bool running) { m_bUpdate = running; }
    /// Whether the stage is being played: after "GameStart", and before the goal or game over.
    bool GetUpdateFlag() const { return m_bUpdate; }
    bool IsPause() const { return m_isPause; }

private:
    static inline RunState<Ref<GameMainUI>> m_Instance;

    bool m_bUpdate = false;
    bool m_isPause = false;
};

}  // namespace kelbot
