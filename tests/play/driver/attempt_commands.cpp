// Shortcuts to situations that would take long to reach by playing.

#include "character/health/health.hpp"
#include "core/adverts/ads_manager.hpp"
#include "core/save/kelbot_save.hpp"
#include "play/driver/driver.hpp"
#include "player/hero/character_dodaz.hpp"
#include "ui/hud/game_main_ui.hpp"

namespace drive {

using namespace kelbot;

/// As if an advert had earned it: LIFEPLUS, TIMEPLUS, BOMB or NONE.
DRIVER_COMMAND(reward) {
    AdsManager::Instance()->SetRewardType(ReadValue<AdsManager::REWARD_TYPE>(Node::Plain(command.Word(0))));
}

/// Japanese or English, for the screens that are made from now on.
DRIVER_COMMAND(language) {
    KelbotSave::Instance()->SystemData().SetLanguage(ReadValue<SELECT_LANGUAGE_TYPE>(Node::Plain(command.Word(0))));
}

DRIVER_COMMAND(hurt) {
    Ref<CharacterDodaz>(CharacterDodaz::TryGetInstance())->health->Damage(command.Integer(0), nullptr, 0, 0);
}

DRIVER_COMMAND(clock) { Ref<GameMainUI>(GameMainUI::GetInstance())->timeCounter = command.Number(0); }

}  // namespace drive
