/*
 * Runs a picture story of one type on two page objects. A turn loads the new page into the sliding
 * object, and the animation's end event loads the same page into the resting one. Setup must come
 * first, since it picks the pages and wires the finish buttons. Finishing triggers the closing
 * animation, whose event EndMenu saves the flag, calls the callback and destroys the object.
 */
#include "ui/story/story.hpp"

#include "core/save/kelbot_save.hpp"
#include "engine/animation/animator.hpp"
#include "ui/kit/guarded_call.hpp"
#include "ui/kit/screen_helpers.hpp"
#include "ui/story/story_object.hpp"

namespace kelbot {

using namespace screens;

namespace {
Ref<StoryObject> ViewOf(const SceneObject& pageObject) { return pageObject.Child(0).GetComponent<StoryObject>(); }
}  // namespace

ENGINE_TYPE(Story, Component) {
    type.FIELD(m_storyData).FIELD(m_animator).FIELD(m_current).FIELD(m_next).FIELD(m_LeftArrow).FIELD(m_RightArrow);
    type.READABLE(m_currentIndex).OPERATION(OnClick_LeftArrow).OPERATION(OnClick_RightArrow);
    type.OPERATION(AniamtionEnd).OPERATION(EndMenu);
}

void Story::Setup(StoryPage::StoryType type) {
    m_type = type;
    m_storyList = m_storyData->StoryList;
    // This filters the member's own copy, so the asset keeps the pages of the other type.
    std::erase_if(m_storyList, [type](const StoryPage& page) { return page.type != type; });
    ShowPage(*m_current, m_currentIndex);
    m_animator->SetTrigger("in");
    UpdateArrows();
    for (const auto& pageObject : {m_current, m_next}) {
        ViewOf(*pageObject)->Setup(type, GuardedCall(this, &Story::OnClick_Finish));
    }
}

void Story::ShowPage(const SceneObject& pageObject, int index) {
    const Ref<StoryObject> view = ViewOf(pageObject);
    if (view && HasPage(index)) view->ChangeData(m_storyList[index], index + 1, PageCount());
}

void Story::UpdateArrows() {
    m_LeftArrow->SetActive(m_currentIndex != 0);
    // With 3 pages, index 0 hides the left arrow and index 2 hides the right one, as 2 + 1 equals
    // the count.
    m_RightArrow->SetActive(m_currentIndex + 1 != PageCount());
}

void Story::Turn(int step, std::string_view trigger) {
    // Drops clicks during a turn and steps past either end, which keeps m_currentIndex inside the
    // list.
    if (!m_bNext || !HasPage(m_currentIndex + step)) return;
    m_bNext = false;
    PlaySE(SoundIndex::SE_STORY_NEXT);
    m_currentIndex += step;
    ShowPage(*m_next, m_currentIndex);
    m_animator->SetTrigger(trigger);
}

void Story::AniamtionEnd() {
    m_bNext = true;
    ShowPage(*m_current, m_currentIndex);
    UpdateArrows();
}

void Story::OnClick_Finish() {
    ViewOf(*m_current)->ButtonEnabled(false);
    PlaySE(SoundIndex::SE_RESULT_HOME);
    m_animator->SetTrigger("out");
}

void Story::EndMenu() {
    KelbotSave& save = *KelbotSave::Instance();
    if (m_type == StoryPage::StoryType::Ending) {
        save.GameData().SetEndingFlag(true);
    } else {
        save.GameData().SetPrologueFlag(true);
    }
    save.AllSave();
    if (m_callback) m_callback();
    Destroy(GetObject());
}

}  // namespace kelbot
