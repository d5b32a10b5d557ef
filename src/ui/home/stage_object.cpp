/*
 * Draws one stage's button from the save and keeps its two buttons in step with the lock: an open
 * stage lets the stage button work, a locked one the unlock information button. UpdateStageData
 * refreshes the whole button and can be repeated for another world or difficulty. The lock
 * object's active flag is shared state: ShowLock sets it, and ShowRecord and SetButtonEnabled read
 * it afterwards. OpenLock plays the animation and ends in the same ShowLock, while IsUnlockAnim
 * tells callers whether it is still running.
 */
#include "ui/home/stage_object.hpp"

#include "core/save/kelbot_save.hpp"
#include "core/score/result_score_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "stage/flow/stage_list_database.hpp"
#include "ui/home/stage_progress.hpp"
#include "ui/kit/screen_helpers.hpp"

namespace kelbot {

using namespace screens;

ENGINE_TYPE(StageObject, Component) {
    type.FIELD(m_stageButton).FIELD(m_stageImage).FIELD(m_stageTitleText).FIELD(m_titleBase).FIELD(m_levelColor);
    type.FIELD(m_levelParent).FIELD(m_levelIcon).FIELD(m_RankIcon).FIELD(m_RankIconList);
    type.FIELD(m_best).FIELD(m_bestTitle).FIELD(m_totalText).FIELD(m_tryIcon);
    type.FIELD(m_LockObject).FIELD(m_LockAnimator).FIELD(m_UnlockInfoButton).FIELD(m_unlockText);
    type.READABLE(m_sceneName).READABLE(m_rate);
}

void StageObject::UpdateStageData(int world, int stage, int difficult, const SubStage& subStage, Action callback) {
    m_stageImage->sprite = LoadSprite("Texture/UI/Home_StageButton/" + subStage.fileName);
    m_sceneName = subStage.sceneName;
    m_titleName = Word(subStage.GetTitle());
    m_bestTitle->text = Word(WordTag::Tag::STAGE_RECORD_TITLE);
    if (callback) SetupCallBack(std::move(callback));
    ShowMarks(GetStageLevel(world, stage, difficult));
    if (m_stageTitleText) m_stageTitleText->text = m_titleName;
    if (m_titleBase) m_titleBase->color = m_levelColor.at(difficult);

    // Null for a stage with no record, which turns into the rating Max below and hides the rank.
    const StageData* record = KelbotSave::Instance()->StageData().GetStageData(world, stage, difficult);
    if (m_RankIcon) {
        ShowRank(record ? ResultScoreData::GetTotalResult(world, stage, difficult, record->Score(), record->Time())
                        : TotalRating::Max);
    }
    // Has to come before ShowRecord, which reads the lock object's active flag to decide on the
    // try icon.
    if (m_LockObject) ShowLock(CheckLock(world, stage, difficult));
    ShowRecord(record);
    if (m_unlockText) m_unlockText->text = Word(WordTag::Tag::UNLOCK_BUTTON);
}

bool StageObject::CheckLock(int world, int stage, int difficult) {
    return !StagePosition{difficult, world, stage}.IsOpen();
}

void StageObject::ShowMarks(int count) {
    SceneObject& row = m_levelParent->GetObject();
    // Walks a copy of the child list, so that removing marks can't disturb the loop.
    for (SceneObject* mark : std::vector(row.Children())) {
        // The template has to survive, as the new marks are copied from it.
        if (mark == &*m_levelIcon) continue;
        // Hidden too, or the row would be laid out with it until the end of the frame.
        mark->SetActive(false);
        Destroy(mark);
    }
    for (int i = 0; i < count; ++i) {
        SceneObject& mark = Instantiate(*m_levelIcon, &row);
        // A copy starts out inactive like its template. Stage 2, for example, gets a count of 3
        // and so three visible marks.
        mark.SetActive(true);
        mark.RequireComponent<Image>().SetEnabled(true);
    }
}

void StageObject::ShowRank(TotalRating rate) {
    m_rate = rate;
    const bool rated = rate != TotalRating::Max;
    m_RankIcon->GetObject().SetActive(rated);
    // Max never reaches this lookup, so the list needs entries for the real ratings only.
    if (rated) m_RankIcon->sprite = m_RankIconList.at(static_cast<std::size_t>(rate));
}

void StageObject::ShowLock(bool locked) {
    m_LockObject->SetActive(locked);
    // The lock's own button too: a visit to a menu switches it off for as long as this shows an open stage.
    EnableButtons(!locked, locked);
    if (locked && m_LockAnimator) m_LockAnimator->SetBool("Lock", true);
}

void StageObject::ShowRecord(const StageData* record) {
    m_best->SetActive(record != nullptr);
    // ActiveSelf ignores the parents, so the icon comes out right even if the button is filled
    // while its page is hidden.
    m_tryIcon->SetActive(!record && m_LockObject && !m_LockObject->ActiveSelf());
    if (record && m_totalText) m_totalText->text = ToText(record->Score());
}

void StageObject::SetupCallBack(Action action) {
    if (m_stageButton) Rebind(*m_stageButton, std::move(action));
}

void StageObject::ReleaseCallBack() { Unbind(m_stageButton); }

void StageObject::SetOnClickUnLockInfo(Action action) {
    if (m_UnlockInfoButton) Rebind(*m_UnlockInfoButton, std::move(action));
}

void StageObject::SetButtonEnabled(bool enabled) {
    // A button without a lock object counts as locked here, so enabling it leaves the stage button
    // off.
    const bool locked = !m_LockObject || m_LockObject->ActiveInHierarchy();
    // Disabling switches both off; enabling an open stage gives true and false, a locked one false
    // and true.
    EnableButtons(enabled && !locked, enabled && locked);
}

void StageObject::EnableButtons(bool stageButton, bool unlockInfoButton) {
    m_stageButton->SetEnabled(stageButton);
    if (m_UnlockInfoButton) m_UnlockInfoButton->SetEnabled(unlockInfoButton);
}

void StageObject::OpenLock() {
    if (m_LockAnimator) m_LockAnimator->SetTrigger("Unlock");
    Start(CoOpenLock());
}

Routine StageObject::CoOpenLock() {
    m_isUnlockAnim = true;
    // The animator has to take up its trigger before its state means anything.
    co_await NextFrame();
    co_await NextFrame();
    while (!m_LockAnimator->CurrentState().IsName("Finish")) co_await NextFrame();
    m_isUnlockAnim = false;
    ShowLock(false);
    // ShowLock leaves this icon alone, and ShowRecord last ran while the stage was still locked.
    m_tryIcon->SetActive(true);
}

}  // namespace kelbot
