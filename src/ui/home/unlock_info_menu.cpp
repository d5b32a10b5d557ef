/*
 * Builds the panel's text line by line: the title, the default condition and, only if RankRule::Of
 * finds a rule in the row, a rank line.
 */
#include "ui/home/unlock_info_menu.hpp"

#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "ui/home/stage_progress.hpp"
#include "ui/kit/screen_helpers.hpp"

namespace kelbot {

using namespace screens;

ENGINE_TYPE(UnlockInfoMenu, Component) { type.FIELD(m_text).FIELD(m_closeButton).FIELD(m_canvasGroup); }

void UnlockInfoMenu::Initialize(const KelbotStageLockData* row) {
    if (!row) return;
    // As the player counts them, from 1: the row's world, and the stage before the row's.
    const int index = row->StageIndex();
    // Indexes run from 1, so the last stage of a world divides evenly and must not be counted into
    // the next one: index 7 gives world 2, stage 2, and index 8 gives world 2, stage 3.
    const int inWorld = index % StagePosition::kStagesPerWorld;
    const int worldNumber = index / StagePosition::kStagesPerWorld + (inWorld > 0 ? 1 : 0);
    const int stageNumber = inWorld > 0 ? inWorld - 1 : StagePosition::kStagesPerWorld - 1;

    using enum WordTag::Tag;
    std::string text = Word(UNLOCK_TITLE) + "\n" + Format(Word(UNLOCK_DEFAULT), worldNumber, stageNumber);
    if (const std::optional<RankRule> rule = RankRule::Of(*row)) {
        text += "\n" + Format(Word(UNLOCK_RANK), worldNumber, rule->letter, rule->count);
    }
    m_text->text = std::move(text);
}

void UnlockInfoMenu::SetClose(std::function<void()> action) { Rebind(*m_closeButton, std::move(action)); }

bool UnlockInfoMenu::IsClickOK() const { return m_canvasGroup->alpha == 1; }

}  // namespace kelbot
