/*
 * Runs an attempt from its clock to its end. RefreshTime loads the clock, and StartGame lets
 * OnFrame run it down, draw the seconds and fire the countdown cues. Time-up stops the clock and
 * leads to the game-over screen after a delay; Goal stops it, waits for the banner and loads the
 * result. The flags m_bUpdate, m_isPause, cleared and gameOverDue decide which of these may
 * happen. The pause menu, the options and the home dialog report back through callbacks that are
 * set while the component is enabled.
 */
#include "ui/hud/game_main_ui.hpp"

#include "character/input/kelbot_input_manager.hpp"
#include "core/adverts/ads_manager.hpp"
#include "core/adverts/ads_settings.hpp"
#include "core/contracts/ads_messages.hpp"
#include "core/events/framework_events.hpp"
#include "core/save/kelbot_save.hpp"
#include "core/switches/debug_flags.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "stage/flow/kelbot_level_manager.hpp"
#include "stage/screen/kelbot_fade.hpp"
#include "ui/hud/banners.hpp"
#include "ui/hud/game_over_ui.hpp"
#include "ui/hud/pause_menu.hpp"
#include "ui/hud/ui_dust_core.hpp"
#include "ui/kit/guarded_call.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/kit/words.hpp"
#include "ui/options/option.hpp"
#include "ui/result/result_loader.hpp"
#include "ui/title/home_ui_selector.hpp"

namespace kelbot {
namespace {

using screens::PlaySE;

constexpr float secondsFromTimeupToGameOver = 3.5f;

/// The seconds below which the countdown speaks up.
constexpr std::array cueSeconds{120, 60, 30, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

struct Cue {
    std::string_view state;
    SoundIndex sound;
};

// Of the listed cues, 120, 60 and 30 get the normal state, 10 down to 1 the hurried one, and 0 the
// time-up one.
Cue CueAt(int seconds) {
    if (seconds > 10) return {"CountDown_Normal", SoundIndex::SE_GAME_TIME};
    if (seconds > 0) return {"CountDown_Hurry", SoundIndex::SE_GAME_COUNTDOWN};
    return {"CountDown_Timeup", SoundIndex::SE_GAME_TIMEUP};
}

bool WasTaught(TutorialEventID id) { return KelbotSave::Instance()->StageData().GetTutorialFlag(static_cast<int>(id)); }

}  // namespace

ENGINE_TYPE(GameMainUI, Component) {
    type.FIELD(time).FIELD(gameOverUI).FIELD(m_StartFinish).FIELD(m_uiDust).FIELD(m_CanvasGroupList);
    type.FIELD(m_CountDownAnimator).FIELD(m_CountDownText).FIELD(m_CountDownText_prefix).FIELD(m_CountDownText_suffix);
    type.FIELD(m_TimeupImage).FIELD(m_timeup_jp).FIELD(m_timeup_en);
    type.FIELD(m_jumpButtonRoot).FIELD(m_jumpButtonAnimator).FIELD(m_rightStickRoot).FIELD(m_rightStickAnimator);
    type.FIELD(pauseButton).FIELD(m_option).FIELD(m_pauseMenu).FIELD(m_backDialog);
    type.FIELD(m_BackHomeMsg).FIELD(m_BackHomeYes).FIELD(m_BackHomeNo);
    type.FIELD(m_adsSettings).FIELD(m_lifeplus_text).FIELD(m_timeplus_text).FIELD(m_bomb_text);
    type.FIELD(m_itemCutinAnimator).FIELD(m_timePlusAnimator).FIELD(m_timeBaseObject);
    type.READABLE(timeCounter).READABLE(m_bUpdate).READABLE(m_isPause).OPERATION(OnPressButtonPause);
}

GameMainUI* GameMainUI::GetInstance() {
    // Searches again whenever the stored reference is empty, so callers need not care about load
    // order.
    if (!*m_Instance) *m_Instance = FindComponent<GameMainUI>();
    return *m_Instance;
}

void GameMainUI::OnEnable() {
    EventMessageManager::StartSubscribe(this);
    ShowWords();
    m_pauseMenu->SetCallBack_Close(GuardedCall(this, &GameMainUI::ClosePauseMenu));
    m_pauseMenu->SetCallBack_BackHome(GuardedCall(this, &GameMainUI::OnClick_BackHomeDialog));
    m_pauseMenu->SetCallBack_Option(GuardedCall(this, &GameMainUI::OnClick_OptionButton));
    m_backDialog->SetCallBack_Yes(GuardedCall(this, &GameMainUI::BackHome));
    m_backDialog->SetCallBack_No(GuardedCall(this, &GameMainUI::BackHomeDialogClose));
    m_option->SetCloseCallback(GuardedCall(this, &GameMainUI::EnablePauseButtons));
}

void GameMainUI::OnDisable() {
    EventMessageManager::EndSubscribe(this);
    // The checks allow for menus that are already gone; those that remain must not call back into
    // a disabled display.
    if (m_pauseMenu) m_pauseMenu->CallBackReset();
    if (m_backDialog) m_backDialog->CallBackReset();
    if (m_option) m_option->SetCloseCallback(nullptr);
}

void GameMainUI::OnStart() {
    if (m_jumpButtonRoot && !WasTaught(TutorialEventID::Jump)) m_jumpButtonRoot->SetActive(false);
    if (m_rightStickRoot && !WasTaught(TutorialEventID::Throw)) m_rightStickRoot->SetActive(false);
    KelbotLevelManager::PlayStageMusic();
    m_isPause = false;
}

void GameMainUI::ShowWords() {
    using enum WordTag::Tag;
    Words::Show(m_BackHomeMsg, RETURN_HOME_MSG);
    Words::Show(m_BackHomeYes, COMMON_BUTTON_YES);
    Words::Show(m_BackHomeNo, COMMON_BUTTON_NO);
    Words::Show(m_CountDownText_prefix, COUNTDOWN_PREFIX);
    Words::Show(m_CountDownText_suffix, COUNTDOWN_SUFIX);
    Words::Show(m_lifeplus_text, REWARD_ITEM_LIFEPULS_NAME);
    Words::Show(m_timeplus_text, REWARD_ITEM_TIMEPULS_NAME);
    Words::Show(m_bomb_text, REWARD_ITEM_BOMB_NAME);
    m_TimeupImage->sprite = Words::InJapanese() ? m_timeup_jp : m_timeup_en;
}

void GameMainUI::OnEvent(TutorialEventMessage message) {
    const bool jump = message.eventId == TutorialEventID::Jump;
    // Lets only the first Jump or Throw lesson through: AddTutorialFlag below records it, so a
    // repeated event does nothing.
    if ((!jump && message.eventId != TutorialEventID::Throw) || WasTaught(message.eventId)) return;
    if (SceneObject* root = jump ? m_jumpButtonRoot : m_rightStickRoot) root->SetActive(true);
    if (Animator* reveal = jump ? m_jumpButtonAnimator : m_rightStickAnimator) reveal->SetTrigger("Tutorial");
    KelbotSave::Instance()->StageData().AddTutorialFlag(static_cast<int>(message.eventId));
}

// The clock

void GameMainUI::RefreshTime(bool isCheckRewardItem) {
    timeCounter = static_cast<float>(KelbotLevelManager::GetKelbotLevelManager()->GameTime);
    if (isCheckRewardItem && AdsManager::Instance()->IsRewardTimeplus()) timeCounter += m_adsSettings->timePlusTime;
    // The cues below the full time become due again. The comparison is strict, so a stage of 120
    // seconds skips the 120 cue, while one with 30 extra seconds plays it.
    preTimeCounter = m_lastCountDown = timeCounter;
    ShowTime(GetPlayTime());
}

void GameMainUI::ShowTime(int seconds) {
    if (time) time->text = Format("{0}", seconds);
}

void GameMainUI::OnFrame() {
    if (!m_bUpdate || !time || m_StartFinish->IsGoal()) return;
    // Any setting but Disallow freezes the clock, and with it the drawing and the cues.
    if (DebugFlags::Instance()->timeInfinity() != Permission::Disallow) return;

    // From 0.01, a frame of 0.02 seconds gives -0.01, which stays for this frame. The 0 cue relies
    // on it, as CountDown wants a value strictly below the threshold. The next frame sets exactly
    // 0, and time is up.
    timeCounter = timeCounter > 0 ? timeCounter - Time::Delta() : 0;
    if (preTimeCounter > 0 && timeCounter == 0) {
        Start(CoTimeup());
        // Keeps the next frame, where the counter is still 0, from starting CoTimeup again.
        m_bUpdate = false;
    }
    const int seconds = Math::CeilToInt(timeCounter);
    if (std::exchange(lastDrawnTimeCounter, seconds) != seconds) ShowTime(seconds);
    CountDown(timeCounter);
}

void GameMainUI::CountDown(float now) {
    // The list descends, so the highest threshold crossed wins. If one frame goes from 10.5 to
    // 8.9, both 10 and 9 match; 10 plays, and 9 is dropped because m_lastCountDown becomes 8.9.
    const auto due = std::ranges::find_if(
        cueSeconds, [&](float threshold) { return now < threshold && threshold < m_lastCountDown; });
    if (due == cueSeconds.end()) return;
    CountDownAnim(*due);
    m_lastCountDown = now;
}

void GameMainUI::CountDownAnim(int seconds) {
    const Cue cue = CueAt(seconds);
    PlaySE(cue.sound);
    if (seconds > 0) {
        m_CountDownText->text = Format(screens::Word(WordTag::Tag::COUNTDOWN_MAIN), seconds);
    }
    m_CountDownAnimator->Play(cue.state, 0, 0.f);
}

Routine GameMainUI::CoTimeup() {
    KelbotInputManager::RInstance()->SetIsActiveInput(false);
    co_await Seconds(secondsFromTimeupToGameOver);
    OpenGameOverUI();
}

// The end of an attempt

void GameMainUI::OpenGameOverUI() {
    // The stage goes on behind both this screen and the result, so the hero can still be killed there.
    if (gameOverUI->IsOpen() || cleared) return;
    // A fall that ends in the frame of a pause would lay the screen over the menu, frozen and taking every tap.
    if (m_isPause) {
        gameOverDue = true;
        return;
    }
    gameOverUI->Open();
    // AdsButtonUI answers this by closing its advert offer.
    AdsButtonEventMessage::TriggerGameOverOpen();
}

void GameMainUI::CloseGameOverUI() {
    gameOverUI->Close();
    AdsButtonEventMessage::TriggerGameOverClose();
}

void GameMainUI::ShowCanvasGroups(bool shown) {
    for (const Ref<CanvasGroup>& group : m_CanvasGroupList) {
        // Both are set, so that an invisible group does not go on taking taps.
        group->alpha = shown ? 1 : 0;
        group->blocksPointer = shown;
    }
}

void GameMainUI::Goal() {
    // At 0 or below the goal comes too late, even in the one frame before CoTimeup starts.
    if (!(timeCounter > 0)) return;
    m_bUpdate = false;
    cleared = true;
    Start(CoGoal());
}

Routine GameMainUI::CoGoal() {
    PlaySE(SoundIndex::SE_FINISH);
    // GoalUI sets the banner's state, and the EndAnimation event of its animation makes it idle
    // again. Without that event the loop below does not end and no result loads.
    m_StartFinish->GoalUI();
    while (!m_StartFinish->IsIdle()) co_await NextFrame();
    LoadResultScreen(Scenes::Active().name);
}

// The pause menu

void GameMainUI::SetPauseButtonEnabled(bool enabled) {
    if (pauseButton) pauseButton->SetEnabled(enabled);
}

void GameMainUI::OnPressButtonPause(bool isButtonEvent) {
    // Refuses before the start, and after the goal or time-up.
    if (!m_bUpdate) return;
    if (isButtonEvent) PlaySE(SoundIndex::SE_STOP);
    // The test also sets the flag, so a second press gets no further than the sound, and
    // SwitchPause and In happen once per opening.
    if (std::exchange(m_isPause, true)) return;
    VantorEngineEvent::Trigger(VantorEngineEventTypes::SwitchPause);
    m_pauseMenu->In();
}

void GameMainUI::OnApplicationPause(bool paused) {
    // Acts on the call that passes false, so the menu opens then and not when true arrives.
    if (paused || m_isPause) return;
    OnPressButtonPause(false);
    if (KelbotInputManager* input = KelbotInputManager::RInstance()) input->ApplicationPauseJoyStick();
}

void GameMainUI::ClosePauseMenu() {
    PlaySE(SoundIndex::SE_PAUSE_CLOSE);
    if (!std::exchange(m_isPause, false)) return;
    VantorEngineEvent::Trigger(VantorEngineEventTypes::SwitchPause);
    m_pauseMenu->Out();
    // By now m_isPause is false; were it still set, OpenGameOverUI would only put the screen off
    // again.
    if (std::exchange(gameOverDue, false)) OpenGameOverUI();
}

// Shared by the closing options and the dialog's "No", which both hand control back to the pause
// menu.
void GameMainUI::EnablePauseButtons() { m_pauseMenu->SetButtunsEnabled(true); }

void GameMainUI::OnClick_OptionButton() {
    PlaySE(SoundIndex::SE_DECIDE);
    // Keeps the pause menu from taking taps until EnablePauseButtons runs on closing.
    m_pauseMenu->SetButtunsEnabled(false);
    m_option->GetObject().SetActive(true);
    m_option->In();
}

void GameMainUI::OnClick_BackHomeDialog() {
    PlaySE(SoundIndex::SE_DECIDE);
    m_pauseMenu->SetButtunsEnabled(false);
    m_backDialog->GetObject().SetActive(true);
    m_backDialog->In();
}

void GameMainUI::BackHomeDialogClose() {
    PlaySE(SoundIndex::SE_OPEN);
    EnablePauseButtons();
    m_backDialog->Out();
}

void GameMainUI::BackHome() {
    PlaySE(SoundIndex::SE_RETIRE);
    Start(CoBackHome());
}

Routine GameMainUI::CoBackHome() {
    // The way home unpauses the game; the pause menu, still there until the stage goes, must not pause it again.
    m_isPause = false;
    m_pauseMenu->SetButtunsEnabled(false);
    VantorEngineEvent::Trigger(VantorEngineEventTypes::UnPause);
    // Set before the load starts, so that the choice is in place whenever the title scene reads
    // it.
    HomeUISelector::SelectionFromPreviousScene() = HomeUISelector::Selection::Home;
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground("Title");
    while (!load->done) co_await NextFrame();
    KelbotFade::FadeIn(1, 0);
}

}  // namespace kelbot
