/*
 * Drives the hero's suction and keeps the tally of what it takes in. The fixed step starts flights
 * through `Sweep` and adds them to `m_sweepCount`; `OnSweepSuccess` takes one off for each
 * arrival. Both only choose the direction of the suction animation, and `OnFrame` moves the value
 * towards that end.
 */
#include "player/dust/character_dodaz_sweeping.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/physics/trigger_relays.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "util/maths/position_util.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterDodazSweeping, CharacterDodazAbilitiy) {
    DescribeVacuum(type);
    type.FIELD(alwaysSweep).FIELD(m_animator).READABLE(dustTotalStockCount).READABLE(dustStocksByItemId);
}

bool CharacterDodazSweeping::IsExistsInForwardSide(const Dust& dust) const {
    const CharacterPhysics2D& hero = *characterPhysics2D();
    return PositionUtil::IsForwardSide(hero.IsFacingRight(), hero.cachedRigidbody2D()->Position(), dust.posiiton());
}

void CharacterDodazSweeping::OnEnable() {
    CharacterDodazAbilitiy::OnEnable();
    StartWatchingSweepArea();
}

void CharacterDodazSweeping::OnDisable() {
    StopWatchingSweepArea();
    CharacterDodazAbilitiy::OnDisable();
}

void CharacterDodazSweeping::EarlyProcessAbility() {
    if (IsSweepingAnyDust()) {
        PlayAbilityUsedSfx();
    } else {
        StopAbilityUsedSfx();
    }
}

void CharacterDodazSweeping::EarlyFixedProcessAbility() {
    if (!alwaysSweep && !AbilityPermitted) return;
    const int started = Sweep();
    m_sweepCount += started;
    if (started > 0) m_coSweepAnim = SuctionRamp::Up;
}

void CharacterDodazSweeping::OnSweepSuccess(Dust& dust) {
    // The first piece of an id creates its entry at 0, so it is counted as 1.
    ++dustStocksByItemId[dust.itemCollectionId];
    PlayAbilityUsedSfx();
    if (dust.itemCollectionId == Dust::PlainDustId) {
        ++dustTotalStockCount;
        KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_DODAZ_INHALE_DUST);
        DustEvent::Trigger("DustGet");
    } else {
        KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_DODAZ_INHALE_PARTS);
    }
    // With three flights started, the first two arrivals leave 2 and 1; the third leaves 0 and
    // turns the ramp down.
    if (--m_sweepCount <= 0) m_coSweepAnim = SuctionRamp::Down;
}

void CharacterDodazSweeping::OnFrame() {
    if (m_coSweepAnim == SuctionRamp::None || !m_animator) return;
    // The ramp goes on from the current value, so a change of direction halfway makes no jump.
    const float next = m_sweepAnimCount + (m_coSweepAnim == SuctionRamp::Up ? 1 : -1) * _SWEEP_ANIM_CSPEED;
    m_sweepAnimCount = Math::Clamp01(next);
    m_animator->SetFloat(SUCTION, m_sweepAnimCount);
    // A ramp ends when its step overshoots. Going up from 0, the fifth frame reaches 1 and the
    // sixth, at 1.2, is clamped and stops it.
    if (next != m_sweepAnimCount) m_coSweepAnim = SuctionRamp::None;
}

}  // namespace kelbot
