#pragma once

#include "core/contracts/tutorial_event_message.hpp"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Sprite;
}  // namespace engine

namespace kelbot {

struct AdsSettings;
class BackDialog;
class CharacterDodaz;
class CharacterKelbot;
class GameOverUI;
class LifeGaugeUIPlayer;
class Option;
class PauseMenu;
class StartGoal;
class UI_DustCore;

/// The head-up display of a stage, and the clock of the attempt. It opens the stage, owns the pause menu, and hands
/// over to the game-over screen or the result.
class GameMainUI : public Component, public IEventMessageSubscriber<TutorialEventMessage> {
public:
    static void Describe(Type<GameMainUI>& type);

    /// Null when no display is loaded.
    static GameMainUI* GetInstance();

    /// Starts the opening, which ends by raising "GameStart".
    void Setup() { Start(CoStartup()); }
    void StartGame() { m_bUpdate = true; }
    /// Ignored once the time has run out.
    void Goal();
    void GameClear() { m_bUpdate = false; }
    void SetUpdateFlag(bool running) { m_bUpdate = running; }
    /// Whether the stage is being played: after "GameStart", and before the goal or game over.
    bool GetUpdateFlag() const { return m_bUpdate; }
    bool IsPause() const { return m_isPause; }

    /// The whole seconds that are left.
    int GetPlayTime() const { return Math::ToInt(timeCounter); }
    /// Gives the stage's full time again, and with `isCheckRewardItem` the extra time that an advert has earned.
    void RefreshTime(bool isCheckRewardItem);
    void RefreshPoints() { RefreshTime(false); }
    void InfinityTimer() { timeCounter = Math::MaxFloat; }

    /// Does nothing while that screen is open, or once the stage has been cleared; while the pause menu is open, it
    /// waits for the menu to close.
    void OpenGameOverUI();
    void CloseGameOverUI();
    /// The "Start" banner after a revive.
    void RetryStartUI();
    void EnableCanvasGroup() { ShowCanvasGroups(true); }
    void DisableCanvasGroup() { ShowCanvasGroups(false); }

    void SetPauseButtonEnabled(bool enabled);
    void OnPressButtonPause(bool isButtonEvent);
    void ClosePauseMenu();
    void OnClick_OptionButton();
    void OnClick_BackHomeDialog();
    void BackHomeDialogClose();
    void BackHome();

    /// The seconds left. It is below 0 for one frame before time is up.
    float timeCounter = 0;

    /// Without it the clock does not run.
    Ref<Label> time;
    Ref<GameOverUI> gameOverUI;
    Ref<StartGoal> m_StartFinish;
    Ref<UI_DustCore> m_uiDust;
    /// Hidden behind the game-over screen.
    std::vector<Ref<CanvasGroup>> m_CanvasGroupList;

    Ref<Animator> m_CountDownAnimator;
    Ref<Label> m_CountDownText, m_CountDownText_prefix, m_CountDownText_suffix;
    Ref<Image> m_TimeupImage;
    Asset<Sprite> m_timeup_jp, m_timeup_en;

    // The two controls that stay hidden until they have been taught.
    Ref<SceneObject> m_jumpButtonRoot, m_rightStickRoot;
    Ref<Animator> m_jumpButtonAnimator, m_rightStickAnimator;

    Ref<Button> pauseButton;
    Ref<Option> m_option;
    Ref<PauseMenu> m_pauseMenu;
    Ref<BackDialog> m_backDialog;
    Ref<Label> m_BackHomeMsg, m_BackHomeYes, m_BackHomeNo;

    Asset<AdsSettings> m_adsSettings;
    Ref<Label> m_lifeplus_text, m_timeplus_text, m_bomb_text;
    Ref<Animator> m_itemCutinAnimator;
    Ref<Animator> m_timePlusAnimator;
    Ref<RectTransform> m_timeBaseObject;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnEvent(TutorialEventMessage message) override;

    void ShowWords();
    void ShowCanvasGroups(bool shown);
    void ShowTime(int seconds);
    void EnablePauseButtons();
    void CountDown(float now);
    void CountDownAnim(int seconds);
    Routine CoTimeup();
    Routine CoGoal();
    Routine CoBackHome();

    // The opening, in game_main_ui_opening.cpp.
    Routine CoStartup();
    Routine FindHero();
    Routine CoStartUI();
    Routine _CoRetryStartUI();
    void GrantRewardAtOnce();
    Routine PresentReward();
    Routine OpenCutIn(std::string_view trigger, float seconds);
    void _Lifeplus();
    void _RestartLifeplus();
    void _RestartTimeplus();
    void _RestartBomb();
    Routine CoRewardLifeplus();
    Routine CoRewardTimeplus();
    Routine CoRewardBomb();

    static inline RunState<Ref<GameMainUI>> m_Instance;

    /// The time at the last reset. Until there has been one, time cannot be up.
    float preTimeCounter = 0;
    /// Only the cues below it are still to come.
    float m_lastCountDown = 0;
    int lastDrawnTimeCounter = -1;
    bool m_bUpdate = false;
    bool m_isPause = false;
    /// A death while the pause menu is open, whose screen opens when play goes on.
    bool gameOverDue = false;
    bool cleared = false;
    Ref<CharacterDodaz> dodaz;
    Ref<CharacterKelbot> davoz;
    Ref<LifeGaugeUIPlayer> m_lifeGaugeUIPlayer;
};

}  // namespace kelbot
