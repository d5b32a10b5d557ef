/*
 * Pausing sets the flag, tells the registered objects, and pauses the adverts and the time scale;
 * unpausing runs the same steps with the opposite values. The switch only raises the engine event
 * for the other state.
 */
#include "stage/flow/kelbot_game_manager.hpp"

#include "core/adverts/ads_manager.hpp"
#include "stage/flow/kelbot_level_manager.hpp"

namespace kelbot {
namespace {

void HoldTimeScale(float scale) { QFTimeScaleEvent::Trigger(QFTimeScaleMethods::For, scale, 0, false, 0, true); }

}  // namespace

ENGINE_SUBTYPE(KelbotGameManager);

void KelbotGameManager::Pause() {
    Log::Message("KelbotGameManager.Pause");
    // Set first, because the level manager reads this flag to choose the callback it sends.
    SetPaused(true);
    KelbotLevelManager::GetKelbotLevelManager()->ToggleCharacterPause();
    AdsManager::Instance()->Pause();
    HoldTimeScale(0);
}

void KelbotGameManager::UnPause() {
    Log::Message("KelbotGameManager.UnPause");
    SetPaused(false);
    KelbotLevelManager::GetKelbotLevelManager()->ToggleCharacterPause();
    AdsManager::Instance()->UnPause();
    HoldTimeScale(1);
}

void KelbotGameManager::SwitchPause() {
    VantorEngineEvent::Trigger(Paused() ? VantorEngineEventTypes::UnPause : VantorEngineEventTypes::Pause);
}

}  // namespace kelbot
