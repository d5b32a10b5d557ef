#pragma once

#include "character/health/health.hpp"
#include "core/sound/kelbot_sound_manager.hpp"

namespace kelbot {

inline void PlayEnemySound(SoundIndex sound) { KelbotSoundManager::Instance()->PlaySE(sound); }

/// A blow that kills has the death's sound in its place.
inline void PlayHitSoundIfAlive(const Health& health) {
    if (health.CurrentHealth > 0) PlayEnemySound(SoundIndex::SE_ENEMY_COLLISION);
}

}  // namespace kelbot
