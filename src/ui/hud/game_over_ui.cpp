/*
 * Runs the game-over screen and its three ways on: a revive on the spot after an advert, a restart
 * of the stage, or the title. `Open` halts the main display and shows the screen, whose buttons
 * are attached in `OnEnable` and cleared in `OnDisable`. One shared flag lets a single main button
 * through, until the player declines the advert or the advert ends. Revive and restart both cover
 * the stage first; the revive then moves the hero and hands play back, while the restart loads the
 * scene anew.
 */
#include "ui/hud/game_over_ui.hpp"

#include "character/actor/character.hpp"
#include "character/actor/character_utility.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "character/level/check_point.hpp"
#include "core/analytics/kelbot_analytics.hpp"
#include "core/run/temp_data.hpp"
#include "core/scenes/loading_scene_manager.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "player/hero/character_dodaz.hpp"
#include "stage/flow/kelbot_level_manager.hpp"
#include "stage/flow/stage_list_database.hpp"
#include "stage/screen/kelbot_fade.hpp"
#include "stage/signals/signal_event_manager.hpp"
#include "stage/zones/respawn_zone.hpp"
#include "ui/hud/game_main_ui.hpp"
#include "ui/hud/life_gauge.hpp"
#include "ui/hud/stage_info_ui.hpp"
#include "ui/kit/common_ui_button.hpp"
#include "ui/kit/guarded_call.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/kit/words.hpp"
#include "ui/title/home_ui_selector.hpp"

namespace kelbot {
namespace {

using screens::PlaySE;

// A missing hero counts as not dead.
bool IsDead(const CharacterDodaz* hero) {
    return hero && hero->RequireComponent<Character>().ConditionState.CurrentState() ==
                       CharacterStates::CharacterConditions::Dead;
}

/// Closes the input, covers the stage and brings the tips card in.
Routine CoverStage() {
    KelbotInputManager::RInstance()->SetIsActiveInput(false);
    KelbotFade::FadeOut(1, 1);
    // The card comes in only after the fade has finished. The routine returns once the card is
    // idle, so callers can change the stage unseen.
    co_await KelbotFade::WaitForFade();
    const TempData& run = *TempData::Instance();
    StageInfoUI::StartStageInfo(run.World(), run.Stage(), run.Difficult());
    co_await StageInfoUI::WaitUntilIdle();
}

/// Null when the hero stays where he is: he has entered no respawn zone, and is alive.
const Transform* RevivePoint(CharacterDodaz& hero) {
    // The last respawn zone wins, even for a living hero. A dead hero without a zone goes to the
    // current checkpoint, or else to the start of the stage.
    if (const RespawnZone* zone = RespawnZone::LastActiveRespawnZone()) return &zone->GetTransform();
    if (!IsDead(&hero)) return nullptr;
    const KelbotLevelManager& level = *KelbotLevelManager::GetKelbotLevelManager();
    if (level.CurrentCheckPoint) return &level.CurrentCheckPoint->GetTransform();
    // The level offers its start as a position, but a transform is needed, so the hero is moved
    // there first and his own transform becomes the target.
    hero.GetTransform().SetPosition(level.StartPosition());
    return &hero.GetTransform();
}

void ReviveHero() {
    CharacterDodaz* hero = CharacterUtility::FindDodaz();
    const Transform* point = hero ? RevivePoint(*hero) : nullptr;
    if (!point) return;
    hero->RequireComponent<Character>().RespawnAt(*point, Face::Right);
    // Comes after the respawn, so the gauge is redrawn with the health that the respawn has left.
    hero->lifeGaugeController->OnHealthInitialize();
}

void ResumePlay() {
    KelbotFade::FadeIn(1, 0);
    KelbotLevelManager::PlayStageMusic();
    KelbotInputManager::RInstance()->SetIsActiveInput(true);
    GameMainUI* display = GameMainUI::GetInstance();
    if (!display) return;
    // From here the steps undo what `Open` did to the display, and then replay the banner.
    display->RefreshTime(true);
    display->SetUpdateFlag(true);
    display->EnableCanvasGroup();
    display->RetryStartUI();
    // A death behind the tips card could not open the screen, which was still in use.
    if (IsDead(CharacterUtility::FindDodaz())) display->OpenGameOverUI();
}

}  // namespace

ENGINE_TYPE(GameOverUI, Component) {
    type.FIELD(animator).FIELD(buttonRetry).FIELD(buttonRestart).FIELD(buttonExit);
    type.FIELD(m_retryYes).FIELD(m_retryNo).FIELD(m_skipButton).FIELD(m_errorButton);
    type.FIELD(m_dialogFront).FIELD(stageListDatabase).FIELD(m_GameOverImage).FIELD(m_GameOver_jp).FIELD(m_GameOver_en);
    type.FIELD(m_retryText).FIELD(m_restartText).FIELD(m_exitText);
    type.FIELD(m_retryYesText).FIELD(m_retryNoText).FIELD(m_retryText1).FIELD(m_retryText2);
    type.FIELD(m_retryErrorText).FIELD(m_retryErrorYesText).FIELD(m_retrySkipText).FIELD(m_retrySkipYesText);
}

void GameOverUI::Open() {
    // Set before anything else, so `IsOpen` already holds while the rest of the screen is being
    // prepared.
    opened = true;
    m_GameOverImage->sprite = Words::InJapanese() ? m_GameOver_jp : m_GameOver_en;
    KelbotAnalytics::AnalyticsGameOver();
    KelbotSoundManager::Instance()->StopBGM(0.5f);
    PlaySE(SoundIndex::JINGLE_GAMEOVER);
    ShowWords();
    if (GameMainUI* display = GameMainUI::GetInstance()) {
        display->SetUpdateFlag(false);
        display->DisableCanvasGroup();
    }
    GetObject().SetActive(true);
    animator->SetEnabled(true);
    animator->Play("open", 0);
    m_isButtonPress = false;
    // Must follow the activation, because `OnEnable` enables every button. `SuccessAds` sets the
    // retry mark, so a second game over in the same attempt offers no revive.
    if (buttonRetry && TempData::Instance()->IsRetry()) buttonRetry->DisableButton();
}

// Only starts the closing animation. The object stays active until `CoRetry` switches it off, and
// `IsOpen` holds until then through `reviving`.
void GameOverUI::Close() {
    opened = false;
    animator->Play("close", 0);
}

void GameOverUI::OnEnable() {
    for (const auto& [button, handler] : Bindings()) button->GetAction().Add(this, handler);
    SetButtonsEnabled(true);
    // The revive is paid for with an advert, so its button is hidden when adverts are off.
    if (buttonRetry) buttonRetry->GetObject().SetActive(AdsManager::Enabled());
}

void GameOverUI::OnDisable() {
    // Handlers are added at each activation. Without this, a reopened screen would run each of
    // them twice for one press.
    for (const Binding& binding : Bindings()) binding.button->GetAction().Clear();
    SetButtonsEnabled(false);
}

std::vector<GameOverUI::Binding> GameOverUI::Bindings() const {
    std::vector<Binding> bindings{
        {buttonRetry, &GameOverUI::OnPressButtonRetry}, {buttonExit, &GameOverUI::OnPressButtonExit},
        {buttonRestart, &GameOverUI::OnPressRestart},   {m_retryYes, &GameOverUI::_OnPressYes},
        {m_retryNo, &GameOverUI::_OnPressNo},           {m_errorButton, &GameOverUI::_OnPressError},
        {m_skipButton, &GameOverUI::_OnPressError},
    };
    // Absent buttons are dropped here, so the loops over the bindings can use each button without
    // a check.
    std::erase_if(bindings, [](const Binding& binding) { return !binding.button; });
    return bindings;
}

void GameOverUI::SetButtonsEnabled(bool enabled) {
    for (const Binding& binding : Bindings()) enabled ? binding.button->EnableButton() : binding.button->DisableButton();
}

void GameOverUI::ShowWords() {
    using enum WordTag::Tag;
    Words::Show(m_retryText, GAMEOVER_RETRY);
    Words::Show(m_restartText, GAMEOVER_RESTART);
    Words::Show(m_exitText, GAMEOVER_EXIT);
    Words::Show(m_retryYesText, COMMON_BUTTON_YES);
    Words::Show(m_retryNoText, COMMON_BUTTON_NO);
    Words::Show(m_retryText1, GAMEOVER_ADS_TEXT_1);
    Words::Show(m_retryText2, GAMEOVER_ADS_TEXT_2);
    Words::Show(m_retryErrorText, GAMEOVER_ADS_ERROR_TEXT);
    Words::Show(m_retryErrorYesText, COMMON_BUTTON_YES);
    Words::Show(m_retrySkipText, GAMEOVER_ADS_SKIP_TEXT);
    Words::Show(m_retrySkipYesText, COMMON_BUTTON_YES);
}

void GameOverUI::OnPressButtonRetry() {
    // The flag taken here stays set while the dialog is open, so restart and exit ignore presses
    // until the player answers.
    if (!TakePress()) return;
    // `_OnPressNo` disables this button, so it has to be enabled again each time the dialog opens.
    m_retryNo->EnableButton();
    PlaySE(SoundIndex::SE_DECIDE);
    animator->SetTrigger("retryOpenTrigger");
}

void GameOverUI::_OnPressNo() {
    m_isButtonPress = false;
    // Keeps a second press from sending the close trigger again while the dialog is leaving.
    m_retryNo->DisableButton();
    PlaySE(SoundIndex::SE_OPEN);
    animator->SetTrigger("retryCloseTrigger");
}

void GameOverUI::_OnPressYes() {
    KelbotAnalytics::AnalyticsReviveButton();
    PlaySE(SoundIndex::SE_DEPARTURE);
    SetButtonsEnabled(false);
    m_dialogFront->SetActive(true);
    const bool accepted = AdsManager::Instance()->ShowRewardAd(GuardedCall(this, &GameOverUI::SuccessAds),
                                                               GuardedCall(this, &GameOverUI::OpenSkipWindow),
                                                               GuardedCall(this, &GameOverUI::OpenErrorWindow));
    // A refused request opens the error window directly, so the player is not left behind the
    // blocking front with every button disabled.
    if (!accepted) OpenErrorWindow();
}

// The clean-up that all three outcomes share: it frees the main buttons' flag and removes the
// blocking front.
void GameOverUI::EndAdvert() {
    m_isButtonPress = false;
    AdsManager::Instance()->LoadCameraSetActive(false);
    m_dialogFront->SetActive(false);
}

void GameOverUI::SuccessAds() {
    // Marks the attempt's revive as used before play resumes. The buttons stay disabled until the
    // next `OnEnable`.
    TempData::Instance()->SetIsRetry(true);
    EndAdvert();
    Start(CoRetry());
}

void GameOverUI::OpenWindow(std::string_view trigger) {
    EndAdvert();
    // `_OnPressYes` disabled every button, including the one in the window about to open.
    SetButtonsEnabled(true);
    animator->SetTrigger(trigger);
}

Routine GameOverUI::CoRetry() {
    // Set before the first wait and kept past `Close`, which clears `opened`, so that the screen
    // counts as open throughout the revive.
    reviving = true;
    KelbotAnalytics::AnalyticsRevive();
    co_await CoverStage();
    ReviveHero();
    Close();
    co_await Seconds(1);
    StageInfoUI::GetInstance()->EndAnimation();
    StageInfoUI::FinishStageInfo();
    co_await StageInfoUI::WaitUntilIdle();

    // Deactivating ends this routine at its next wait, so there must be none from here on.
    animator->SetEnabled(false);
    GetObject().SetActive(false);
    // Must be cleared before `ResumePlay`, which may open this very screen again if the hero has
    // died meanwhile.
    reviving = false;
    ResumePlay();
}

void GameOverUI::_OnPressError() {
    PlaySE(SoundIndex::SE_DECIDE);
    Restart();
}

void GameOverUI::OnPressRestart() {
    if (!TakePress()) return;
    PlaySE(SoundIndex::SE_DEPARTURE);
    SetButtonsEnabled(false);
    Restart();
}

void GameOverUI::Restart() {
    // The next opening reads this mark, and then grants an active reward without presenting it.
    TempData::Instance()->SetIsRestart(true);
    m_dialogFront->SetActive(true);
    Start(CoRestart());
}

Routine GameOverUI::CoRestart() {
    co_await CoverStage();
    // The signals are reset only once the stage is covered and before its scene is loaded again.
    SignalEventManager::Instance()->ResetSignalDatabase();
    const TempData& run = *TempData::Instance();
    const Stage& world = stageListDatabase->GetStage(run.World(), run.Difficult());
    LoadingSceneManager::LoadScene(world.subStages.at(run.Stage()).sceneName);
}

void GameOverUI::OnPressButtonExit() {
    if (!TakePress()) return;
    PlaySE(SoundIndex::SE_RETIRE);
    SetButtonsEnabled(false);
    // Written before the level change, so the choice is in place when the title starts.
    HomeUISelector::SelectionFromPreviousScene() = HomeUISelector::Selection::Home;
    LevelManager::Instance()->GotoLevel("Title");
}

}  // namespace kelbot
