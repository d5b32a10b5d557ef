/*
 * Drives the home screen from entry to the start of a stage. OnStateEnter chooses between a story,
 * the review prompt and the plain menu; StartHome fills the pages, and OnInAnimationFinish then
 * opens a stage that is due, turning the page first if it begins a new world. A stage press writes
 * the position to TempData and opens the adverts window, which calls back into _StartStage, and a
 * routine fades out and loads the scene. m_frontGuard is up while the opening sequence runs and
 * comes down when nothing more is due.
 */
#include "ui/home/home_ui.hpp"

#include "character/input/kelbot_input_manager.hpp"
#include "core/run/temp_data.hpp"
#include "core/save/kelbot_save.hpp"
#include "core/scenes/loading_scene_manager.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "stage/flow/stage_list_database.hpp"
#include "stage/screen/kelbot_fade.hpp"
#include "ui/collection/collection_menu.hpp"
#include "ui/dialogs/review_menu.hpp"
#include "ui/home/ads_item_ui.hpp"
#include "ui/home/stage_object.hpp"
#include "ui/home/stage_progress.hpp"
#include "ui/home/unlock_info_menu.hpp"
#include "ui/hud/stage_info_ui.hpp"
#include "ui/kit/guarded_call.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/options/option.hpp"
#include "ui/story/story.hpp"
#include "ui/title/home_ui_selector.hpp"

namespace kelbot {

using namespace screens;

ENGINE_TYPE(HomeUI::SubStageInjectionGroup) { type.FIELD(button).FIELD(image).FIELD(debugText); }

ENGINE_TYPE(HomeUI, SelectorScreen) {
    type.FIELD(m_lenFlareAnim).FIELD(gamePlayButton).FIELD(decoButton).FIELD(optionButton).FIELD(nextStageButton);
    type.FIELD(prevStageButton).FIELD(currentStageBackgroundImage).FIELD(nextStageBackgroundImage);
    type.FIELD(currentTitle).FIELD(m_stageObjectList).FIELD(nextTitle).FIELD(m_stageObjectList2);
    type.FIELD(m_mainNormalLevelTag).FIELD(m_mainHardLevelTag).FIELD(m_mainVeryHardLevelTag);
    type.FIELD(m_subNormalLevelTag).FIELD(m_subHardLevelTag).FIELD(m_subVeryHardLevelTag);
    type.FIELD(m_activeLevelTag).FIELD(m_nonactiveLevelTag).FIELD(m_nextArrow).FIELD(m_beforeArrow);
    type.FIELD(m_LevelButtonList).FIELD(stageListDatabase).FIELD(m_stageLockData).FIELD(m_storyTemplate);
    type.FIELD(m_option).FIELD(m_collectionMenu).FIELD(m_unlockInfo).FIELD(m_adsItemUI).FIELD(m_reviewMenu);
    type.FIELD(m_DecorationCharacters).FIELD(m_frontGuard).FIELD(m_buttonUpImage).FIELD(m_buttonDownImage);
    type.READABLE(currentStageIndex).READABLE(m_level).READABLE(lockdown);

    type.OPERATION(OnClickLevelButton).OPERATION(OnClickGunSelectButton).OPERATION(OnClickDonationButton);
    type.OPERATION(OnInAnimationFinish).OPERATION(_NextWorldButtonFinish).OPERATION(_FinishWorldChange);
    type.OPERATION(_FinishChangeAnime).OPERATION(OptionIn).OPERATION(OptionOut);
    type.OPERATION(CollectionIn).OPERATION(CollectionOut);
}

void HomeUI::SubStageInjectionGroup::OnEnable() {
    button.OnEnable();
    debugText.OnEnable();
}

void HomeUI::SubStageInjectionGroup::OnDisable() {
    button.OnDisable();
    debugText.OnDisable();
}

void HomeUI::OnEnable() {
    // A sequence cut short by disabling the screen may have left these set.
    m_isNextWorld = m_isWorldChangeWaitAnim = m_isRandomDecoCharaStory = m_isUnlockButtonClick = false;
    for (ButtonInjection* button : ButtonSet()) button->OnEnable();
    LoadMenuSprites();
    decoButton.onClickButton.Add(this, &HomeUI::OnClickDecoButton);
    optionButton.onClickButton.Add(this, &HomeUI::OnClickOptionButton);
    nextStageButton.onClickButton.Add(this, &HomeUI::OnClickNextStageButton);
    prevStageButton.onClickButton.Add(this, &HomeUI::OnClickPrevStageButton);

    const Ref<HomeUI> self = this;
    // The same slot on both pages gets the same stage number. The world is not captured:
    // OnClickSubStageButton reads currentStageIndex when pressed, so the bindings stay valid after
    // a page turn.
    for (int stage = 0; stage < StagePosition::kStagesPerWorld; ++stage) {
        for (const auto& button : {m_stageObjectList.at(stage), m_stageObjectList2.at(stage)}) {
            button->Initialize();
            button->SetupCallBack([self, stage] { self->OnClickSubStageButton(stage); });
        }
    }
    BindUnlockInfo(m_stageObjectList, currentStageIndex, &HomeUI::OnClick_UnlockInfo);
    m_unlockInfo->SetClose(GuardedCall(this, &HomeUI::_OnClickCloseUnlockInfo));
    m_adsItemUI->Initialize();
    // StartReview lowers the guard so that the prompt can be answered; either answer puts it back
    // up.
    m_reviewMenu->Initialized([self] { self->m_frontGuard->SetActive(true); });
    cachedAnimator->SetBool("Open", false);
}

void HomeUI::OnDisable() {
    for (ButtonInjection* button : ButtonSet()) {
        button->onClickButton.RemoveAll(this);
        button->OnDisable();
    }
    // Undoes SetupCallBack on both pages and passes over null entries.
    for (const StageObjects* page : {&m_stageObjectList, &m_stageObjectList2}) {
        for (const Ref<StageObject>& button : *page) {
            if (button) button->ReleaseCallBack();
        }
    }
}

// Blocks input twice over, with the guard and with each button's own switch. The `lockdown` flag
// is not touched here; _CoOpenLock clears it separately.
void HomeUI::LockdownAllButons(bool on) {
    m_frontGuard->SetActive(on);
    for (ButtonInjection* button : ButtonSet()) button->SetInteractable(!on);
}

void HomeUI::Show() {
    SelectorScreen::Show();
    // Show can run twice in one entry, as it does for a review, so the trigger is sent only when
    // the loop is not already the current state.
    if (m_lenFlareAnim && !m_lenFlareAnim->CurrentState().IsName("lens_flare_home_loop")) {
        m_lenFlareAnim->SetTrigger("loop");
    }
}

void HomeUI::OnStateEnter() {
    KelbotSoundManager::Instance()->PlayBGM(SoundIndex::BGM_MAIN);
    Show();
    KelbotSave& save = *KelbotSave::Instance();
    // The order is the priority: prologue, ending, review, menu. FinishStory comes back here after
    // the prologue, so its flag must be set by then or the prologue would start over.
    if (!save.GameData().PrologueFlag()) {
        StartStory(StoryPage::StoryType::Prologue);
    } else if (!save.GameData().EndingFlag() && save.StageData().IsClearLastStage()) {
        StartStory(StoryPage::StoryType::Ending);
    } else if (TempData::Instance()->IsReview()) {
        StartReview();
    } else {
        StartHome();
    }
}

void HomeUI::StartStory(StoryPage::StoryType type) {
    RandomDecoChara(MenuState::Main);
    m_isRandomDecoCharaStory = true;
    cachedAnimator->SetBool("Story", true);
    m_storyObj = &Instantiate(*m_storyTemplate, &GetObject());
    Story& story = m_storyObj->RequireComponent<Story>();
    // Set before Setup, so the callback is in place before the story can finish.
    story.SetFinishCallack([self = Ref<HomeUI>(this), type] { self->FinishStory(type); });
    if (type == StoryPage::StoryType::Ending) {
        HomeUISelector::SelectionFromPreviousScene() = HomeUISelector::Selection::None;
    }
    story.Setup(type);
}

void HomeUI::FinishStory(StoryPage::StoryType type) {
    cachedAnimator->SetBool("Story", false);
    if (type == StoryPage::StoryType::Ending) {
        LoadingSceneManager::LoadScene("Title");
    } else {
        // Makes the whole entry choice again, so that a review waiting behind the prologue still
        // gets its turn.
        OnStateEnter();
    }
}

void HomeUI::StartReview() {
    // Cleared at once, so that the next entry goes to the plain menu.
    TempData::Instance()->SetIsReview(false);
    cachedAnimator->SetTrigger("Review_IN");
    Show();
    StartHome();
    // Has to follow StartHome, which raises the guard; left up, it would cover the prompt.
    m_frontGuard->SetActive(false);
}

void HomeUI::StartHome() {
    m_frontGuard->SetActive(true);
    cachedAnimator->SetBool("Open", true);
    m_isNextWorld = false;

    const SaveStageData& saved = KelbotSave::Instance()->StageData();
    int level = saved.LastPlayLevel();
    currentStageIndex = saved.LastPlayWorld();
    // The saved page and level stand unless a stage is due. Due at world 2, stage 0, the saved
    // page is kept and m_isNextWorld is set, so the page turns later. Due at world 0, stage 0,
    // page 0 is shown at once. Due at stage 1, only the level changes.
    if (const std::optional<StagePosition> due = StagePosition::DueToOpen()) {
        level = due->level;
        // A new world is reached by turning the page; a new difficulty opens on its first page at once.
        m_isNextWorld = due->stage == 0 && due->world > 0;
        if (due->stage == 0 && due->world == 0) currentStageIndex = 0;
    }

    for (MenuState menu : {MenuState::Library, MenuState::Main, MenuState::Option}) RandomDecoChara(menu);
    LevelUIChange(level);
    FillShownHeading(currentStageIndex);
    FillShownStages(currentStageIndex);
    // The second page is filled ahead, ready for a page turn; the last world has none to prepare.
    if (HasWorld(currentStageIndex + 1)) {
        FillIncomingHeading(currentStageIndex + 1);
        FillIncomingStages(currentStageIndex + 1);
    }
}

// Runs after the opening animation and again after a page turn. For a stage due in a new world,
// the first pass clears m_isNextWorld and turns the page, so the second pass falls through to the
// unlocking branch. If nothing is due, or the rank rule is not met, it lowers the guard and the
// menu can be used.
void HomeUI::OnInAnimationFinish() {
    const std::optional<StagePosition> due = StagePosition::DueToOpen();
    if (due && m_isNextWorld) {
        FillArrows(due->world);
        m_isNextWorld = false;
        m_frontGuard->SetActive(true);
        cachedAnimator->SetTrigger("NextButton");
    } else if (due && StageUnlockCheck(due->world, due->stage)) {
        m_stageObjectList.at(due->stage)->OpenLock();
        PlaySE(SoundIndex::SE_STAGE_OPEN);
        // Open comes before the save, so that the save includes the newly opened stage.
        due->Open();
        KelbotSave::Instance()->AllSave();
        FillShownHeading(currentStageIndex);
        Start(_CoOpenLock());
    } else {
        m_frontGuard->SetActive(false);
    }
}

// A stage with no lock row, or with a row that yields no rank rule, counts as free to open. The
// position is built without a level, so the same row is used whichever level is due.
bool HomeUI::StageUnlockCheck(int world, int stage) const {
    const KelbotStageLockData* row = FindLockRow(StagePosition{.world = world, .stage = stage}.StageIndex());
    const std::optional<RankRule> rule = row ? RankRule::Of(*row) : std::nullopt;
    return !rule || rule->IsMetIn(world);
}

void HomeUI::_NextWorldButtonFinish() { Start(_CoNextWorldOpen()); }

// Waits for the page turn to end before looking again for the due stage, which is then on the
// shown page.
Routine HomeUI::_CoNextWorldOpen() {
    co_await CoNextStage();
    OnInAnimationFinish();
}

// Holds the buttons back and checks once a frame until no stage on the shown page is still playing
// its unlock animation.
Routine HomeUI::_CoOpenLock() {
    LockdownAllButons(true);
    const auto unlocking = [](const Ref<StageObject>& button) { return button->IsUnlockAnim(); };
    while (std::ranges::any_of(m_stageObjectList, unlocking)) co_await NextFrame();
    m_isNextWorld = false;
    LockdownAllButons(false);
    lockdown = false;
}

void HomeUI::OnClickSubStageButton(int stage) {
    if (lockdown || m_isUnlockButtonClick) return;
    PlaySE(SoundIndex::SE_STAGE_SELECT);
    TempData& run = *TempData::Instance();
    // Init goes first, so that whatever it resets cannot undo the position set next. The position
    // in turn must be set before the window opens, because AdsItemUI reads it from TempData.
    run.Init();
    run.SetWorld(currentStageIndex);
    run.SetStage(stage);
    run.SetDifficult(m_level);
    const auto start = [self = Ref<HomeUI>(this)](int chosen) { self->_StartStage(chosen); };
    m_adsItemUI->OpenAdsItemWindow(stage, start, m_stageObjectList.at(stage)->GetRate());
}

void HomeUI::_StartStage(int stage) {
    KelbotSave& save = *KelbotSave::Instance();
    // StartHome reads these two back, so the menu reopens on the page and level last played.
    save.StageData().SetLastPlayWorld(currentStageIndex);
    save.StageData().SetLastPlayLevel(m_level);
    save.AllSave();
    Start(CoStartStage(stage));
}

Routine HomeUI::CoStartStage(int stage) {
    // There is an input manager only once a stage has been played.
    if (const Ref<KelbotInputManager> input = KelbotInputManager::RInstance()) input->SetIsActiveInput(false);

    KelbotFade::FadeOut(1, 1);
    // The stage information starts once the fade has ended, and the scene loads once that
    // information is idle.
    co_await KelbotFade::WaitForFade();

    const Ref<TempData> run = TempData::Instance();
    StageInfoUI::StartStageInfo(run->World(), run->Stage(), run->Difficult());
    co_await StageInfoUI::WaitUntilIdle();

    // The fade-out has been waited for, so the menu closes behind it.
    cachedAnimator->SetBool("Open", false);
    LockdownAllButons(true);
    // World and level pick the stage entry, and the chosen number picks the scene within it, so
    // each entry needs a sub-stage for every button that can be pressed.
    const std::string& sceneName =
        stageListDatabase->GetStage(currentStageIndex, m_level).subStages.at(stage).sceneName;
    Log::Message("LoadSubStage SceneName:" + sceneName);
    LoadingSceneManager::LoadScene(sceneName);
}

}  // namespace kelbot
