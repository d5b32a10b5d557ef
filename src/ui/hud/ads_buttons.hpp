#pragma once

#include "core/contracts/ads_messages.hpp"

namespace engine {
class Animator;
}

namespace kelbot {

class GameMainUI;

/// The button of the bomb reward. It works once in a stage scene, and a revive does not give it back.
class AdsBombUI : public Component, public IEventMessageSubscriber<AdsBombEventMessage> {
public:
    static void Describe(Type<AdsBombUI>& type);

    void OnPressButtonAdsBomb();

    Ref<Animator> animator;
    Ref<GameMainUI> m_gameMainUi;

private:
    void OnEnable() override;
    void OnDisable() override { EventMessageManager::EndSubscribe(this); }
    void OnEvent(AdsBombEventMessage message) override;

    void Show(std::string_view parameter);

    bool m_isBombUsed = false;
};

/// Offers a bomb for an advert in the middle of a stage.
class AdsButtonUI : public Component, public IEventMessageSubscriber<AdsButtonEventMessage> {
public:
    static void Describe(Type<AdsButtonUI>& type);

    void OnPressButtonPlayAds();
    /// Asks for the bomb with no advert.
    void OnPressButtonAdsBomb();

    Ref<Animator> animator;

private:
    void OnEnable() override { EventMessageManager::StartSubscribe(this); }
    void OnDisable() override { EventMessageManager::EndSubscribe(this); }
    void OnEvent(AdsButtonEventMessage message) override;

    void Close();
};

}  // namespace kelbot
