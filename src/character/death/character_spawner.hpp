#pragma once

#include "character/actor/character_dead_event_message.hpp"
#include "core/events/event_message_manager.hpp"

namespace kelbot {

class ConditionBase;

/// Creates characters at its own place, and replaces those that die. One that is destroyed without dying keeps its
/// place among the live ones.
class CharacterSpawner : public Component, public IEventMessageSubscriber<CharacterDeadEventMessage> {
public:
    static constexpr int REPEAT_LIMIT_INFINITY = -1;

    static void Describe(Type<CharacterSpawner>& type);

    void Initialization();
    bool CheckExternalCondition() const;
    void Spawn();
    void OnEvent(CharacterDeadEventMessage message) override;

    Ref<CharacterPhysics2D> characterPrefab;
    /// How many it creates in all.
    int repeatLimit = 1;
    int repeatCount = 0;
    /// Seconds before the first and before each later one. They do not pass while the spawner is full.
    float initialWarmupInterval = 0;
    float warmupInterval = 5;
    float warmupTimeRemain = 0;
    int maxInstances = 1;
    Ref<ConditionBase> externalCondition;
    std::vector<Ref<CharacterPhysics2D>> characterInstances;

private:
    void OnCreate() override { Initialization(); }
    void OnEnable() override { EventMessageManager::StartSubscribe(this); }
    void OnDisable() override { EventMessageManager::EndSubscribe(this); }
    void OnFixedStep() override;
};

}  // namespace kelbot
