/*
 * Opens the boss's name banner when an intro event arrives, and starts the life gauge from the
 * boss's current health. The event only stores the name; OnFrame puts it into the label,
 * formatting it again when needed.
 */
#include "enemy/boss/boss_cutin_ui.hpp"

#include "character/health/health.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "enemy/boss/character_enemy_boss00.hpp"
#include "engine/widgets/label.hpp"
#include "ui/hud/ui_boss_life.hpp"

namespace kelbot {

ENGINE_TYPE(BossCutinUI, Component) { type.FIELD(animator).FIELD(text).FIELD(textFormat).FIELD(bossName); }

void BossCutinUI::OnFrame() {
    if (!text) return;
    // The format is compared as well as the name, so a change to either shows in the next frame.
    if (line.format != textFormat || line.name != bossName) line = {textFormat, bossName, Format(textFormat, bossName)};
    text->text = line.text;
}

void BossCutinUI::OnEvent(BossSystemEvent em) {
    if (em.eventType == BossSystemEvent::EventType::Intro) {
        animator->SetBool(IS_INTRO, true);
        animator->SetTrigger(IS_OPEN);
        bossName = std::move(em.bossName);
        KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_BOSS_APPEARANCE);
    }
    // Runs for every boss event, not just the intro.
    BossLifeUIEvent();
}

void BossCutinUI::BossLifeUIEvent() {
    const auto* boss = FindComponent<CharacterEnemyBoss00>();
    const Health* health = boss ? boss->GetComponent<Health>() : nullptr;
    if (health) UI_BossLife::StartBoss(static_cast<float>(health->CurrentHealth));
}

}  // namespace kelbot
