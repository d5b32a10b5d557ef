/*
 * Fills the home screen's two pages with a world's title, tags and stage buttons, and runs the
 * slide from one world to the next. CoChangeWorld fills the incoming page, fires the animation and
 * waits for _FinishWorldChange, then puts the new world on the shown page as well. What is drawn
 * depends on m_level and on the world passed in, so LevelUIChange has to store a new difficulty
 * before anything is refilled.
 */
#include "engine/animation/animator.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "stage/flow/stage_list_database.hpp"
#include "ui/home/ads_item_ui.hpp"
#include "ui/home/home_ui.hpp"
#include "ui/home/stage_object.hpp"
#include "ui/home/stage_progress.hpp"
#include "ui/home/unlock_info_menu.hpp"
#include "ui/kit/screen_helpers.hpp"

namespace kelbot {

using namespace screens;

namespace {

/// An arrow or a tag is its button's only hit area, so this also decides whether it can be pressed.
void SetUsable(Image& image, bool usable) {
    image.color = usable ? Color::White : Color{0.5f, 0.5f, 0.5f, 1};
    image.hitTestable = usable;
}

}  // namespace

// Worlds count from zero: with three listed, world 2 exists and world 3 does not.
bool HomeUI::HasWorld(int world) const { return world < stageListDatabase->GetStageCount(); }

void HomeUI::FillShownHeading(int world) {
    currentTitle->text = Word(stageListDatabase->GetStage(world, m_level).stageTitle);
    FillArrows(world);
    FillTags({m_mainNormalLevelTag, m_mainHardLevelTag, m_mainVeryHardLevelTag}, world);
}

void HomeUI::FillIncomingHeading(int world) {
    nextTitle->text = Word(stageListDatabase->GetStage(world, m_level).stageTitle);
    FillTags({m_subNormalLevelTag, m_subHardLevelTag, m_subVeryHardLevelTag}, world);
}

void HomeUI::FillArrows(int world) {
    // The next world's first stage at the selected difficulty decides, so a change of difficulty
    // has to refill the arrows too. On the last listed world HasWorld already says no, and the
    // position is not asked for.
    const bool nextIsOpen = HasWorld(world + 1) && StagePosition{m_level, world + 1, 0}.IsOpen();
    SetUsable(*m_nextArrow, nextIsOpen || m_isNextWorld);
    // Before a change of world the arrows are asked for one world ahead of the page.
    SetUsable(*m_beforeArrow, world != 0 && !(world == 1 && m_isNextWorld));
}

void HomeUI::FillTags(const Tags& tags, int world) {
    for (int level = 0; level < StagePosition::kLevels; ++level) {
        // A difficulty can be chosen in this world once its first stage here is open.
        SetUsable(*tags[level], StagePosition{level, world, 0}.IsOpen());
        tags[level]->sprite = level == m_level ? m_activeLevelTag : m_nonactiveLevelTag;
    }
}

void HomeUI::FillShownStages(int world) {
    FillStages(m_stageObjectList, world);
    BindUnlockInfo(m_stageObjectList, world, &HomeUI::OnClick_UnlockInfo);
}

void HomeUI::FillIncomingStages(int world) {
    FillStages(m_stageObjectList2, world);
    BindUnlockInfo(m_stageObjectList2, world, &HomeUI::ShowUnlockInfo);
}

void HomeUI::FillStages(const StageObjects& page, int world) {
    const Stage& listed = stageListDatabase->GetStage(world, m_level);
    for (int stage = 0; stage < StagePosition::kStagesPerWorld; ++stage) {
        // No callback is passed, so the stage buttons keep the listeners they have. The page must
        // hold kStagesPerWorld buttons, as a shorter one makes this access throw.
        page.at(stage)->UpdateStageData(world, stage, m_level, listed.subStages.at(stage));
    }
}

void HomeUI::BindUnlockInfo(const StageObjects& page, int world, void (HomeUI::*open)(int)) {
    if (!m_stageLockData) return;
    for (int stage = 0; stage < StagePosition::kStagesPerWorld; ++stage) {
        // The level stays at its default, so a stage has the same index, and the same lock row, at
        // every difficulty.
        const int stageIndex = StagePosition{.world = world, .stage = stage}.StageIndex();
        // The index is captured by value and each refill replaces the listener, so a button opens
        // the information for the world it was last filled with.
        page.at(stage)->SetOnClickUnLockInfo([self = Ref<HomeUI>(this), open, stageIndex] { ((*self).*open)(stageIndex); });
    }
}

void HomeUI::LevelUIChange(int level) {
    const auto bringToFront = [](SceneObject& tab) { tab.SetSiblingIndex(std::numeric_limits<int>::max()); };
    // Sending each tab to the end in turn restores the list order before the selected one goes
    // last: with three tabs and level 1 the drawing order becomes 0, 2, 1.
    for (const Ref<SceneObject>& tab : m_LevelButtonList) bringToFront(*tab);
    bringToFront(*m_LevelButtonList.at(level));
    m_level = level;
}

void HomeUI::OnClickLevelButton(int level) {
    LevelUIChange(level);
    FillShownStages(currentStageIndex);
    FillArrows(currentStageIndex);
    cachedAnimator->SetTrigger("Level");
}

void HomeUI::OnClickNextStageButton() {
    if (!lockdown) Start(CoNextStage());
}

void HomeUI::OnClickPrevStageButton() {
    if (!lockdown) Start(CoPrevStage());
}

Routine HomeUI::CoChangeWorld(int step, std::string_view trigger) {
    if (m_adsItemUI->Enable()) co_return;
    PlaySE(SoundIndex::SE_WORLD_CHANGE);
    prevStageIndex = currentStageIndex;
    // Clamping turns a step past either end into no move: from world 0 a step of -1 gives 0 again,
    // so the slide is skipped and the buttons are released at once. At least one world has to be
    // listed, or the bounds would cross.
    currentStageIndex = std::clamp(currentStageIndex + step, 0, stageListDatabase->GetStageCount() - 1);
    FillIncomingHeading(currentStageIndex);
    FillIncomingStages(currentStageIndex);

    if (currentStageIndex != prevStageIndex) {
        // Raised before the trigger, so the event that ends the slide can't arrive first and leave
        // the loop below waiting.
        m_isWorldChangeWaitAnim = true;
        cachedAnimator->SetTrigger(trigger);
        // The page that slides out still shows the old world, although currentStageIndex has
        // already moved on.
        FillShownHeading(prevStageIndex);
        lockdown = true;
        LockdownAllButons(true);
        while (m_isWorldChangeWaitAnim) co_await NextFrame();

        // The shown page takes on the new world and jumps back under the incoming one.
        FillShownStages(currentStageIndex);
        cachedAnimator->SetTrigger("Stage Ready");
        FillShownHeading(currentStageIndex);
    }
    LockdownAllButons(false);
    lockdown = false;
}

// Null without a table or a matching row. Otherwise it points at the first match inside the
// table's own list, so it must not be kept across a change to that list.
const KelbotStageLockData* HomeUI::FindLockRow(int stageIndex) const {
    if (!m_stageLockData) return nullptr;
    const auto& rows = m_stageLockData->LockDataList;
    const auto row = std::ranges::find(rows, stageIndex, &KelbotStageLockData::StageIndex);
    return row != rows.end() ? &*row : nullptr;
}

void HomeUI::OnClick_UnlockInfo(int stageIndex) {
    if (m_adsItemUI->Enable()) return;
    // Makes AcceptsMenuButtons refuse the menu buttons until the information is closed.
    m_isUnlockButtonClick = true;
    ShowUnlockInfo(stageIndex);
    PlaySE(SoundIndex::SE_UNLOCK_INFO);
}

void HomeUI::ShowUnlockInfo(int stageIndex) {
    m_unlockInfo->Initialize(FindLockRow(stageIndex));
    cachedAnimator->SetTrigger("UnlockInfo_IN");
}

void HomeUI::_OnClickCloseUnlockInfo() {
    PlaySE(SoundIndex::SE_CROSS_BUTTON);
    // The sound has played by now even if the press is refused; the flag and the animator then
    // stay as they are.
    if (!m_unlockInfo->IsClickOK()) return;
    m_isUnlockButtonClick = false;
    cachedAnimator->SetTrigger("UnlockInfo_OUT");
}

}  // namespace kelbot
