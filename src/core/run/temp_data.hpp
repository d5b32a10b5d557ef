#pragma once

#include "core/singleton/persistent_singleton.hpp"

namespace kelbot {

/// The values of the current stage attempt, carried across scene loads and never saved.
class TempData : public PersistentSingleton<TempData> {
public:
    static void Describe(Type<TempData>& type);

    /// Resets everything but the tips index.
    void Init();

    int World() const { return m_world; }
    void SetWorld(int value) { m_world = value; }
    int Stage() const { return m_stage; }
    void SetStage(int value) { m_stage = value; }
    int Difficult() const { return m_difficult; }
    void SetDifficult(int value) { m_difficult = value; }
    int Score() const { return m_score; }
    void SetScore(int value) { m_score = value; }
    int Time() const { return m_time; }
    void SetTime(int value) { m_time = value; }
    bool IsRetry() const { return m_isRetry; }
    void SetIsRetry(bool value) { m_isRetry = value; }
    bool IsRestart() const { return m_isRestart; }
    void SetIsRestart(bool value) { m_isRestart = value; }
    int TipsIndex() const { return m_TipsIndex; }
    void SetTipsIndex(int value) { m_TipsIndex = value; }
    bool IsReview() const { return m_isReview; }
    void SetIsReview(bool value) { m_isReview = value; }

private:
    void OnStart() override;

    int m_world = 0;
    int m_stage = 0;
    int m_difficult = 0;
    int m_score = 0;
    /// Whole seconds on the stage timer at the goal.
    int m_time = 0;
    /// The attempt's one revive has been used.
    bool m_isRetry = false;
    bool m_isRestart = false;
    int m_TipsIndex = -1;
    /// The next home screen opens with the review prompt.
    bool m_isReview = false;
};

}  // namespace kelbot
