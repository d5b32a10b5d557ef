/*
 * Starts a swing when the hero enters a trigger that holds nobody who counts, and keeps the list
 * of colliders inside up to date. The direction comes from the hero's speed on entry.
 */
#include "stage/gimmicks/decor/swaying_decor.hpp"

#include <algorithm>

#include "character/filters/filters.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot {

namespace {
constexpr float kSwingFadeSeconds = 0.1f;
}

ENGINE_TYPE(SwayingDecor, Component) { type.FIELD(m_animator); }
ENGINE_SUBTYPE(Decor_Cable);
ENGINE_SUBTYPE(Decor_Grass);
ENGINE_SUBTYPE(Decor_Tree);

void SwayingDecor::OnTriggerEnter(Collider2D& other) {
    CharacterDodaz* dodaz = nullptr;
    const bool isHero = FilterTrigger2D::TryGetDodaz(&other, dodaz);
    // Tested before the newcomer is listed, or the hero would block his own swing.
    if (isHero && collidings.empty()) {
        // A speed of exactly 0 picks the left state.
        const bool movesRight = other.AttachedBody()->Velocity().x > 0;
        m_animator->CrossFadeSeconds(movesRight ? rightState : leftState, kSwingFadeSeconds);
    }
    if (!isHero && occupants == Occupants::Hero) return;
    if (std::find(collidings.begin(), collidings.end(), &other) == collidings.end()) collidings.push_back(&other);
}

void SwayingDecor::OnTriggerExit(Collider2D& other) { std::erase(collidings, &other); }

}  // namespace kelbot
