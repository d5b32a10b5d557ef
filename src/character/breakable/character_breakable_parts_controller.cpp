/*
 * Breaks the listed parts in one call, stops their colliders from hitting each other, and then
 * gives the collisions back pair by pair as the fragments separate. A routine first waits out the
 * minimum time, then runs ReleaseParted once per fixed step until it finds no overlap. The
 * callback follows one fixed step later.
 */
#include "character/breakable/character_breakable_parts_controller.hpp"

#include "character/breakable/character_breakable_part.hpp"
#include "character/physics/ignore_collision_2d.hpp"
#include "engine/physics/physics_2d.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterBreakablePartsController, Component) {
    type.FIELD(breakableParts).FIELD(ignoreCollition2D).FIELD(fixedMinimumTimeLength);
    type.Operation("BreakParts", &CharacterBreakablePartsController::Break);
}

void CharacterBreakablePartsController::BreakParts(OnCompleteDelegate onComplete) {
    for (CharacterBreakablePart* part : breakableParts) {
        if (part) part->BreakPart();
    }
    ignoreCollition2D->Apply(true);
    SetEnabled(true);
    Start(Separate(std::move(onComplete)));
}

Routine CharacterBreakablePartsController::Separate(OnCompleteDelegate onComplete) {
    // A length of 0.1 with a fixed step of 0.02 waits for about five steps; a length of 0 waits
    // for none.
    for (float elapsed = 0; elapsed < fixedMinimumTimeLength; elapsed += Time::FixedDelta()) co_await NextFixedStep();
    while (ReleaseParted()) co_await NextFixedStep();
    co_await NextFixedStep();
    if (onComplete) onComplete();
}

bool CharacterBreakablePartsController::ReleaseParted() {
    bool overlapping = false;
    ignoreCollition2D->ForEachPair([&](Collider2D& first, Collider2D& second) {
        // A pair that collides again is done with, so fragments that touch after parting do not
        // hold up the callback.
        if (!Physics2D::GetIgnoreCollision(first, second)) return;
        const ColliderDistance2D gap = first.Distance(second);
        // A distance that is not valid takes neither branch: the pair goes on being ignored, but
        // does not keep the routine waiting.
        if (gap.IsOverlapped()) {
            overlapping = true;
        } else if (gap.isValid) {
            Physics2D::IgnoreCollision(first, second, false);
        }
    });
    return overlapping;
}

}  // namespace kelbot
