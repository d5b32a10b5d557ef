#pragma once

#include "core/contracts/total_rating.hpp"
#include "core/state_machine/state_machine_owner.hpp"
#include "ui/result/next_stage_dialog.hpp"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace kelbot {

class DustColorSchemes;
struct KakeraRateData;
class ResultScore;
class StageListDatabase;
class TresureIcon;

/// The screen after a cleared stage: it rates the score, shows the finds, saves both, and leads home.
class ResultUI : public Component, public QFEventListener<GoToLaboEvent> {
public:
    using TotalRating = kelbot::TotalRating;
    enum class StateID { Fade, Inactive, In, Tresure, DustBag, Result, Out, Finish };
    using StateMachine = kelbot::StateMachine<StateID>;

    static void Describe(Type<ResultUI>& type);

    /// `sceneName` is the cleared stage's, which decides the colours of the dust.
    void Initialize(std::string sceneName);
    void ChangeState(StateID next);
    bool IsState(StateID id) const { return machine.IsCurrentState(id); }
    void OnPressButtonGotoLab();
    void OnPressButtonGotoNextStage() { OnPressButtonGotoLab(); }
    void PlayBGM() { bgm->SetActive(true); }

    // Events of the window's animations.
    void GuageUpdateStart() { m_isUpdateGuage = true; }
    void OpenDialog();
    void _OutAnimFinish() { m_isOutAnimFinish = true; }
    void _BagOutStart();
    void Se_Dust();
    void Se_Time() { Se_Dust(); }
    void Se_Rank();

    /// The window's.
    Ref<Animator> cachedAnimator;
    Ref<Label> m_titleText, m_getPartsText, m_worldName, m_stageName;
    Asset<StageListDatabase> stageListDatabase;
    Ref<SceneObject> bgm;

    Ref<ResultScore> m_scoreBoard;
    Ref<Image> m_guageImage, m_rankIcon, m_resultText, m_newIcon;
    /// By rating, the best first.
    std::vector<Asset<Sprite>> m_rankSpriteList, m_ResultTextSpriteList, m_ResultTextSpriteList_en;
    Ref<Animator> m_rankupAnimator;
    /// The seconds that one full bar takes.
    float m_guageTargetTime = 1;

    Ref<Animator> m_drAnimator, m_dodazAnimator, m_rarozovAnimator;
    /// Optional: the bag, the background and the goal.
    Ref<Animator> m_bugAnimator, m_bgAnimator, m_goalAnimator;
    /// Optional: celebrates the two best ratings.
    Ref<SceneObject> m_Effect;
    /// The fader's colour for a good, a middling and a bad result.
    std::vector<Color> m_TotalRatingColorList;
    std::vector<Ref<Image>> m_dustBagList;
    Asset<DustColorSchemes> m_ColorSchime;

    Ref<SceneObject> m_TresureIconRoot;
    Ref<TresureIcon> m_TresureIconMother;

private:
    void OnEnable() override;
    void OnDisable() override { QFEventManager::RemoveListener<GoToLaboEvent>(this); }
    void OnFrame() override;
    void OnQFEvent(GoToLaboEvent) override { OnPressButtonGotoLab(); }

    void AddStates();
    void EnterFade();
    void ExecuteFade();
    void ExitFade();
    void EnterInactive();
    void ExecuteInactive();
    void EnterIn();
    void ExecuteIn();
    void EnterDustBag();
    void EnterTresure();
    void ExecuteTresure();
    void ExecuteOut();

    bool WindowIs(std::string_view animatorState) const;
    /// The rating reached, as an index of the picture lists.
    int Rank() const;
    void StepGauge();
    void StopGauge();
    void RankUp();
    void ColorDustBag();
    Routine _CoEndIn();
    Routine _CoToTresureWait();
    static Routine _CoJingleWait(float seconds);

    void _Save();
    void SaveItems();
    void _ToHome();
    void _LoadHomeScene();
    Routine GoHome();

    StateMachineOwner<StateID, StateMachine> machine;
    StateID state = StateID::Fade;
    bool initialized = false;
    std::string m_sceneName;

    /// Null when the stage has no score row, or the score is below every threshold.
    const KakeraRateData* m_kakeraRateData = nullptr;
    /// The rating on show, which climbs from the worst.
    int m_rankNow = static_cast<int>(TotalRating::Poor);
    /// How far the last bar fills.
    float m_guageTarget = 0;
    float m_guageNow = 0;
    float m_guageTime = 0;
    float m_scoreTime = 0;
    float m_scoreTargetTime = 0;
    bool m_isUpdateGuage = false;
    /// The score is a new record.
    bool m_isNewIcon = false;

    bool m_isGetItems = false;
    /// Whether each item was found for the first time.
    std::map<std::string, bool> m_itemCollectionNewDic;
    float m_tresureWait = 0;
    float m_tresureWaitCount = 0;

    bool m_nextStageDialogEvent = false;
    bool m_isOutAnimFinish = false;
    Routine m_coJingleWait;
};

}  // namespace kelbot
