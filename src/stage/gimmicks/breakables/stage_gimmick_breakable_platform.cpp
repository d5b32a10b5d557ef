/*
 * On a hit, swaps the children's material for the flash and starts a routine that restores the
 * default through a callback. On death, plays the inherited breaking sound, removes the collision,
 * releases the dust and destroys the object a frame later.
 */
#include "stage/gimmicks/breakables/stage_gimmick_breakable_platform.hpp"

#include "character/actor/character_utility.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/material.hpp"
#include "player/dust/dust_spawner2.hpp"

namespace kelbot {

ENGINE_TYPE(StageGimmickBreakablePlatform, StageGimmickBlock) {
    type.FIELD(cachedCollider2D).FIELD(dustSpawner2OnDeath);
    type.FIELD(m_charaMat_org).FIELD(damagedRedCurve).FIELD(m_defaultMat);
}

void StageGimmickBreakablePlatform::OnStart() {
    if (!m_charaMat_org) return;
    // The copy keeps the flash of one platform from changing the shared asset, and with it the
    // others.
    m_charaMat_cpy = m_charaMat_org->Copy();
    ShowDefaultMaterial();
}

void StageGimmickBreakablePlatform::ShowDefaultMaterial() const {
    CharacterUtility::SetMaterialChildren(GetObject(), m_defaultMat);
}

void StageGimmickBreakablePlatform::OnHitDetail(SceneObject*) {
    if (!m_charaMat_cpy) return;
    CharacterUtility::SetMaterialChildren(GetObject(), m_charaMat_cpy);
    Start(CharacterUtility::TaskDamaged(damagedRedCurve, m_charaMat_cpy, [this] { ShowDefaultMaterial(); }));
}

void StageGimmickBreakablePlatform::OnDeath() {
    StageGimmickBlock::OnDeath();
    Start(Break());
}

Routine StageGimmickBreakablePlatform::Break() {
    // Ends the collision at once, while the platform's own object lasts one more frame to finish
    // this routine.
    cachedCollider2D->GetObject().SetActive(false);
    if (dustSpawner2OnDeath) dustSpawner2OnDeath->OnDeath();
    co_await NextFrame();
    Destroy(GetObject());
}

}  // namespace kelbot
