#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "character/breakable/character_breakable_parts_controller.hpp"
#include "core/contracts/commandable.hpp"

namespace kelbot::tasks {

/// Breaks the agent apart, without waiting for the parts to separate.
class CharacterBreakablePartsControllerAction : public ActionOn<CharacterBreakablePartsController> {
public:
    enum class Event { BreakParts };

    static void Describe(Type<CharacterBreakablePartsControllerAction>& type);

    Event event = Event::BreakParts;

private:
    void OnStart() override;
};

/// Begins one phase of an announced jump, and can wait while its animation plays.
class CharacterEnemyPhasedJumpTask : public ActionOn<ICharacterEnemyPhasedJump> {
public:
    enum class Command { TriggerJumpPrepare, TriggerJumpIn };

    static void Describe(Type<CharacterEnemyPhasedJumpTask>& type);

    Command command = Command::TriggerJumpPrepare;
    bool waitForAnimation = true;

private:
    void OnStart() override;
    void OnUpdate() override;
    std::string InfoText() override;
};

/// Tells a jellyfish which phase it is in.
class SoredekurageEvent : public ActionOn<ICommandableSoradekurageAction> {
public:
    enum class EventType { OnStartGround, OnStartFly, EscapeToSky, StayInSky, ReturnToFlat };

    static void Describe(Type<SoredekurageEvent>& type);

    EventType eventType = EventType::OnStartGround;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Reads nothing, for any kind of enemy.
class GetEnemySettings : public ActionTask {
public:
    enum class EnemyType { None, Bane, Zude, Soradekurage };

    static void Describe(Type<GetEnemySettings>& type);

    EnemyType enemyType = EnemyType::None;

private:
    void OnStart() override;
    std::string InfoText() override;
};

}  // namespace kelbot::tasks
