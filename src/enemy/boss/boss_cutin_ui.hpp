#pragma once

#include "core/contracts/boss_system_event.hpp"
#include "core/events/event_message_manager.hpp"
#include "engine/animation/animator.hpp"

namespace engine {
class Label;
}  // namespace engine

namespace kelbot {

/// The banner that names the boss at its intro, and starts its life gauge. Its animator closes it again.
class BossCutinUI : public Component, public IEventMessageSubscriber<BossSystemEvent> {
public:
    static void Describe(Type<BossCutinUI>& type);

    void OnEvent(BossSystemEvent em) override;
    /// Starts the gauge with the health of the scene's boss, if there is one.
    void BossLifeUIEvent();

    Ref<Animator> animator;
    /// Optional.
    Ref<Label> text;
    /// "{0}" stands for the boss's name.
    std::string textFormat;
    std::string bossName;

private:
    static constexpr int IS_OPEN = Animator::Hash("IsOpen");
    static constexpr int IS_INTRO = Animator::Hash("IsIntro");

    void OnEnable() override { EventMessageUtil::StartEventMessageSubscribe<BossSystemEvent>(this); }
    void OnDisable() override { EventMessageUtil::EndEventMessageSubscribe<BossSystemEvent>(this); }
    void OnFrame() override;

    /// The name line and what it was made from, kept so that a steady frame formats nothing.
    struct {
        std::string format;
        std::string name;
        std::string text;
    } line;
};

}  // namespace kelbot
