#pragma once

#include "core/tables/tips_data.hpp"

namespace engine {
class Animator;
class CanvasGroup;
class Label;
}  // namespace engine

namespace kelbot {

/// The tips card, which is up while a stage loads. The first one lasts for the run, and later ones remove themselves.
class StageInfoUI : public Component {
public:
    enum class State { In, Out, Idle };

    static void Describe(Type<StageInfoUI>& type);

    /// Null when no scene has placed one.
    static StageInfoUI* GetInstance();
    /// Brings the card in with a tip for the stage that the per-run data names.
    static void StartStageInfo(int world, int stage, int difficult);
    static void FinishStageInfo();
    /// Ends when the card has come in or gone out. With no card it never does.
    static Routine WaitUntilIdle();

    /// The event at the end of both animations.
    void EndAnimation();
    bool IsIdle() const { return m_state == State::Idle; }

    Ref<CanvasGroup> m_canvasGroup;
    Ref<SceneObject> m_stageInfoRoot;
    Ref<Animator> m_animator;
    Ref<Label> m_title;
    Ref<Label> m_msg;
    Asset<ScriptableTipsData> m_tipsData;
    /// Optional.
    Asset<ScriptableStageTipsData> m_stageTipsData;

private:
    void OnCreate() override;
    void OnStart() override { m_stageInfoRoot->SetActive(false); }

    void Show();
    /// -1 when the stage has no tip.
    int ChooseTip();
    const KelbotTipsData* FindTip(int index);

    static inline RunState<Ref<StageInfoUI>> m_Instance;

    State m_state = State::Idle;
    std::map<int, const KelbotTipsData*> m_tipsDict;
};

}  // namespace kelbot
