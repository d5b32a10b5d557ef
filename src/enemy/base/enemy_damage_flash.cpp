/*
 * Shows a hit by swapping the enemy's materials for a flash copy, and hands the damage task a
 * callback that puts the default material back.
 */
#include "enemy/base/enemy_damage_flash.hpp"

#include "character/actor/character_utility.hpp"
#include "character/health/health.hpp"

namespace kelbot {

void EnemyDamageFlash::InitializeDamageFlash(Component& kind, Health& health) {
    if (m_charaMat_org) {
        // The flash animates this copy, so the values of m_charaMat_org itself are not driven.
        m_charaMat_cpy = m_charaMat_org->Copy();
        CharacterUtility::SetMaterialChildren(kind.GetObject(), m_defaultMat);
    }
    // The stored id keeps a repeated initialisation from adding a second listener, which would
    // start two flashes for one hit.
    if (hitListener == ListenerId::None) {
        hitListener = health.OnHitDetail.Add(&kind, [this, &kind](SceneObject*) { Flash(kind); });
    }
}

void EnemyDamageFlash::Flash(Component& kind) {
    if (!m_charaMat_cpy) return;
    CharacterUtility::SetMaterialChildren(kind.GetObject(), m_charaMat_cpy);
    const auto restore = [this, &kind] { CharacterUtility::SetMaterialChildren(kind.GetObject(), m_defaultMat); };
    kind.Start(CharacterUtility::TaskDamaged(damagedRedCurve, m_charaMat_cpy, restore));
}

}  // namespace kelbot
