/*
 * Runs two bomb buttons, each driven by its own message type. AdsBombUI requests its bomb
 * directly, once per enabling. AdsButtonUI goes through a reward advert, whose first callback
 * closes the offer and requests the bomb, while the second only closes it. Both show themselves by
 * setting animator bools.
 */
#include "ui/hud/ads_buttons.hpp"

#include "core/adverts/ads_manager.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "ui/hud/game_main_ui.hpp"
#include "ui/kit/guarded_call.hpp"
#include "util/errors/exeption_helper.hpp"

namespace kelbot {

ENGINE_TYPE(AdsBombUI, Component) {
    type.FIELD(animator).FIELD(m_gameMainUi).READABLE(m_isBombUsed).OPERATION(OnPressButtonAdsBomb);
}

void AdsBombUI::OnPressButtonAdsBomb() {
    // A press counts only while GameMainUI says that play is running, so a tap before the start or
    // after the goal does not use up the bomb.
    if (!m_gameMainUi->GetUpdateFlag() || m_isBombUsed) return;
    m_isBombUsed = true;
    animator->SetBool("IsPress", true);
    AdsBombEventMessage::TriggerSpawnAdsBomb();
    KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_BOMB);
}

void AdsBombUI::OnEnable() {
    EventMessageManager::StartSubscribe(this);
    // Only enabling gives the bomb back; the RestartAdsButton message leaves the flag as it is.
    m_isBombUsed = false;
}

void AdsBombUI::OnEvent(AdsBombEventMessage message) {
    switch (message.eventType) {
        case AdsBombEventType::SpawnAdsButton: return Show("IsOpen");
        case AdsBombEventType::RestartAdsButton: return Show("Restart");
        case AdsBombEventType::None:
        case AdsBombEventType::SpawnAdsBomb: return;
    }
    // Reached only by a value outside the listed cases, since each of them returns.
    ExeptionHelper::InvalidSwitch("eventType", message.eventType);
}

void AdsBombUI::Show(std::string_view parameter) {
    animator->SetEnabled(true);
    animator->SetBool(parameter, true);
}

ENGINE_TYPE(AdsButtonUI, Component) {
    type.FIELD(animator).OPERATION(OnPressButtonPlayAds).OPERATION(OnPressButtonAdsBomb);
}

void AdsButtonUI::OnPressButtonPlayAds() {
    AdsManager::Instance()->ShowRewardAd(GuardedCall(this, &AdsButtonUI::OnPressButtonAdsBomb),
                                         GuardedCall(this, &AdsButtonUI::Close), nullptr);
}

void AdsButtonUI::OnPressButtonAdsBomb() {
    Close();
    AdsButtonEventMessage::TriggerSpawnAdsBomb();
}

void AdsButtonUI::OnEvent(AdsButtonEventMessage message) {
    switch (message.eventType) {
        case AdsButtonEventType::SpawnAdsButton: return animator->SetBool("IsOpen", true);
        // The trigger does not clear IsOpen, so Close has to do that as well.
        case AdsButtonEventType::GameOverOpen: animator->SetTrigger("CancelImmediate"); return Close();
        case AdsButtonEventType::None:
        case AdsButtonEventType::SpawnAdsBomb:
        case AdsButtonEventType::GameOverClose: return;
    }
    ExeptionHelper::InvalidSwitch("eventType", message.eventType);
}

void AdsButtonUI::Close() { animator->SetBool("IsOpen", false); }

}  // namespace kelbot
