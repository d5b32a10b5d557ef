/*
 * Runs the tips card through In, Idle and Out, with m_state naming the animation whose end is
 * awaited. Show and FinishStageInfo set the state and raise the matching animator bool; the clip's
 * end event calls EndAnimation, which lowers it and returns to Idle. WaitUntilIdle polls that
 * state once a frame, so a loader starts the card, waits, finishes it and waits again.
 */
#include "ui/hud/stage_info_ui.hpp"

#include "core/adverts/ads_manager.hpp"
#include "core/run/temp_data.hpp"
#include "core/save/kelbot_save.hpp"
#include "engine/animation/animator.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "ui/kit/words.hpp"

namespace kelbot {

ENGINE_TYPE(StageInfoUI, Component) {
    type.FIELD(m_canvasGroup).FIELD(m_stageInfoRoot).FIELD(m_animator).FIELD(m_title).FIELD(m_msg);
    type.FIELD(m_tipsData).FIELD(m_stageTipsData).OPERATION(EndAnimation);
}

StageInfoUI* StageInfoUI::GetInstance() {
    // The reference turns null when its object is gone, so the next call searches the scene again.
    if (!*m_Instance) *m_Instance = FindComponent<StageInfoUI>();
    return *m_Instance;
}

// The arguments are ignored: ChooseTip reads the stage from TempData, which must already name the
// new one.
void StageInfoUI::StartStageInfo(int, int, int) {
    if (StageInfoUI* card = GetInstance()) card->Show();
}

void StageInfoUI::FinishStageInfo() {
    StageInfoUI* card = GetInstance();
    if (!card) return;
    card->m_state = State::Out;
    card->m_animator->SetBool("Out", true);
}

Routine StageInfoUI::WaitUntilIdle() {
    while (!GetInstance() || !GetInstance()->IsIdle()) co_await NextFrame();
}

void StageInfoUI::EndAnimation() {
    // Clears just the bool that m_state names, and neither of them if an end event arrives while
    // the card is idle.
    if (!IsIdle()) m_animator->SetBool(m_state == State::Out ? "Out" : "In", false);
    m_state = State::Idle;
}

void StageInfoUI::OnCreate() {
    // The first card finds itself and is kept across scenes; a later one finds that card instead
    // and goes.
    if (GetInstance() == this) {
        Scenes::MakePersistent(GetObject());
    } else {
        Destroy(GetObject());
    }
}

void StageInfoUI::Show() {
    m_state = State::In;
    if (const KelbotTipsData* tip = FindTip(ChooseTip())) {
        Words::Show(m_title, tip->title);
        Words::Show(m_msg, tip->jpn);
    } else {
        m_title->text = m_msg->text = "Unknown";
    }
    m_stageInfoRoot->SetActive(true);
    m_animator->SetBool("In", true);
}

int StageInfoUI::ChooseTip() {
    if (!m_stageTipsData) return -1;
    const TempData& run = *TempData::Instance();
    const auto row = std::ranges::find_if(m_stageTipsData->TipsList, [&](const KelbotStageTipsData& candidate) {
        return candidate.world == run.World() && candidate.stage == run.Stage();
    });
    if (row == m_stageTipsData->TipsList.end()) return -1;

    std::vector<int> candidates = row->tipsList;
    if (!AdsManager::Enabled()) {
        // An index without a tip is dropped as well, which also keeps the second lookup from
        // dereferencing null.
        std::erase_if(candidates, [this](int index) { return !FindTip(index) || FindTip(index)->hideWhenAdsDisabled; });
    }
    if (candidates.empty()) return -1;
    const bool replay = KelbotSave::Instance()->StageData().GetStageData(run.World(), run.Stage(), run.Difficult());
    // A stage with saved data draws at random, otherwise the list's order decides. With tips 4, 7
    // and 9, a first visit shows 4, or 7 if 4 was removed above.
    return candidates[replay ? Random::Range(0, static_cast<int>(candidates.size())) : 0];
}

const KelbotTipsData* StageInfoUI::FindTip(int index) {
    // Built on first use. The map points into the asset's TipsList, so that list must not be
    // resized afterwards; for a duplicate index the first tip stays.
    if (m_tipsDict.empty() && m_tipsData) {
        for (const KelbotTipsData& tip : m_tipsData->TipsList) m_tipsDict.emplace(tip.index, &tip);
    }
    const auto found = m_tipsDict.find(index);
    return found == m_tipsDict.end() ? nullptr : found->second;
}

}  // namespace kelbot
