/*
 * Plays banners and hints through animator parameters. StartGoal keeps one state: StartUI or
 * GoalUI sets it, and the animation's EndAnimation event returns it to idle, which waiting callers
 * poll. TutorialHint fires on its event or at its start, and fills its labels once.
 */
#include "ui/hud/banners.hpp"

#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/widgets/label.hpp"
#include "ui/kit/words.hpp"

namespace kelbot {

ENGINE_TYPE(StartGoal, Component) { type.FIELD(m_StartFinish).OPERATION(EndAnimation).OPERATION(StartSE); }

void StartGoal::StartUI() {
    m_state = State::Start;
    m_StartFinish->SetBool("Start", true);
}

void StartGoal::GoalUI() {
    m_state = State::Goal;
    m_StartFinish->SetBool("Goal", true);
}

void StartGoal::EndAnimation() {
    // The state tells which bool to clear, so this has to run before the state turns idle.
    if (!IsIdle()) m_StartFinish->SetBool(IsGoal() ? "Goal" : "Start", false);
    m_state = State::Idle;
}

void StartGoal::StartSE() { KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_GAME_START); }

ENGINE_TYPE(TutorialHint, Component) { type.FIELD(eventId).FIELD(m_wordTagList).FIELD(m_textList); }

void TutorialHint::OnStart() {
    m_animator = GetComponent<Animator>();
    if (m_animator && eventId == TutorialEventID::Undefined) m_animator->SetTrigger("On");
    // Words and labels pair by position; with unequal counts the labels keep their text.
    if (m_wordTagList.size() != m_textList.size()) return;
    for (std::size_t i = 0; i < m_textList.size(); ++i) Words::Show(m_textList[i], m_wordTagList[i]);
}

void TutorialHint::OnEvent(TutorialEventMessage message) {
    if (m_animator && message.eventId == eventId) m_animator->SetTrigger("On");
}

}  // namespace kelbot
