/*
 * Shows the dust total as a counter that catches up with its target. A "DustGet" event stores the
 * new total and starts the pop; the clip's end event enlarges the type and enters STATE_WAIT,
 * where Count moves the number each frame. Once it matches, STATE_OUT holds it until the type
 * shrinks back.
 */
#include "ui/hud/ui_dust_core.hpp"

#include "character/actor/character_utility.hpp"
#include "engine/animation/animator.hpp"
#include "engine/widgets/label.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "player/hero/character_dodaz.hpp"

namespace kelbot {

using enum UI_DustCore::ANIMATION_STATE;

ENGINE_ENUM(UI_DustCore::COUNT_TYPE, NONE, COUNT_TYPE_DUST);

ENGINE_TYPE(UI_DustCore, Component) {
    type.FIELD(m_ScoreText).FIELD(m_Animator).FIELD(m_countType).FIELD(dodaz).READABLE(m_nowScore);
    type.OPERATION(EndAnimation);
}

void UI_DustCore::Setup() {
    if (!dodaz) dodaz = CharacterUtility::FindDodaz();
    // Must run while the label has its normal size, since the big one is derived from it: 50 gives
    // 75.
    m_fontNormalSize = m_ScoreText->fontSize;
    m_fontBigSize = m_fontNormalSize * BIG_FONT_SCALE;
    m_state = STATE_NONE;
    Draw();
}

void UI_DustCore::EndAnimation() {
    if (m_Animator->CurrentClipName() != "dustcore_in") return;
    m_ScoreText->fontSize = m_fontBigSize;
    m_state = STATE_WAIT;
}

void UI_DustCore::OnEnable() {
    if (m_countType == COUNT_TYPE::COUNT_TYPE_DUST) QFEventManager::AddListener<DustEvent>(this);
}

void UI_DustCore::OnFrame() {
    if (m_state == STATE_WAIT) {
        Count();
    } else if (m_state == STATE_OUT) {
        Hold();
    }
}

void UI_DustCore::OnQFEvent(DustEvent event) {
    if (event.EventName != "DustGet" || !dodaz) return;
    // Takes the running total, not an increment, so several pickups in a row merge into one count.
    m_targetScore = dodaz->sweeping->dustTotalStockCount;
    if (m_state == STATE_NONE) m_Animator->SetTrigger("InTrigger");
    // Dust that arrives during the hold resumes counting in large type, without a second pop.
    if (m_state == STATE_OUT) m_state = STATE_WAIT;
    m_waitTime = 0;
}

void UI_DustCore::Count() {
    if (const int gap = m_targetScore - m_nowScore; gap > 0) {
        // Steps of 5 are taken only from a gap of 6 up, so the target is never overshot: a gap of
        // 12 shrinks to 7, 2, 1, 0. A total that has dropped is shown at once by the other branch.
        m_nowScore += gap < 6 ? 1 : 5;
    } else {
        m_nowScore = m_beforeTarget = m_targetScore;
        m_state = STATE_OUT;
        m_waitTime = 0;
    }
    Draw();
}

void UI_DustCore::Hold() {
    m_waitTime += Time::Delta();
    if (m_waitTime < WAIT_TIME) return;
    m_ScoreText->fontSize = m_fontNormalSize;
    m_state = STATE_NONE;
}

void UI_DustCore::Draw() { m_ScoreText->text = Format("{0:d}", m_nowScore); }

}  // namespace kelbot
