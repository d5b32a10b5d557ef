/*
 * Records the hero's foot position late in each fixed step and marks the entries from which he
 * jumped.
 */
#include "player/hero/character_dodaz_backlog_for_follower.hpp"

#include "character/movement/character_phisics_2d_jump.hpp"
#include "player/hero/character_dodaz.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterDodazBacklogForFollower, CharacterDodazAbilitiy) { type.FIELD(maxBufferSize); }

void CharacterDodazBacklogForFollower::Initialization() {
    CharacterDodazAbilitiy::Initialization();
    backlogs.Clear();
    dodaz->jump->onJumpHappened.Add(this, &CharacterDodazBacklogForFollower::OnJumpHappened);
}

void CharacterDodazBacklogForFollower::LateFixedProcessAbility() {
    while (backlogs.Count() > 0 && backlogs.Count() >= maxBufferSize) backlogs.EraseFirst();
    // Trimming before the insertion keeps the limit: with 30 entries, the oldest is 29 steps
    // behind the newest.
    backlogs.InsertLast({Time::Fixed(), dodaz->GetFootWorldPosition(), false});
}

void CharacterDodazBacklogForFollower::OnJumpHappened() {
    // Marks the latest recorded place. Before the first record there is nothing to mark.
    if (backlogs.Count() > 0) backlogs[backlogs.Count() - 1].jump = true;
}

}  // namespace kelbot
