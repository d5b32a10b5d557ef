/*
 * Declares the conditions with which a graph branches on the state of the hero or the robot. The
 * base class fixes who is asked: the hero, the robot, or directly one of the robot's components.
 * The broad checks carry an enum field that selects the question, whereas the narrow ones have no
 * settings and ask a single thing.
 */
#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "player/dust/character_kelbot_sweeping.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/robot/character_kelbot.hpp"
#include "player/robot/character_kelbot_pickable.hpp"

namespace kelbot::tasks {

/// Holds once the hero, or failing him the robot, has started.
class CheckCharacterInitialization : public ConditionTask {
public:
    static void Describe(Type<CheckCharacterInitialization>& type);

    // Takes precedence: the robot below counts only while this reference is empty.
    Ref<CharacterDodaz> dodaz;
    Ref<CharacterKelbot> kelbot;

private:
    bool OnCheck() override;
};

class CheckPlayerCondition : public ConditionOn<CharacterDodaz> {
public:
    // A value without its own case in OnCheck is answered with false and raises no error, so add
    // the case along with the value.
    enum class Condition {
        Null,
        IsPicking,
        CanPick,
        IsDeployingMarker,
        CanDeployMarker,
        IsTriggerGun,
        HasFixedFireDirection,
        PickingStateIsFreeHand,
        PickingStateIsLiftUp,
        PickingStateIsLifting,
        PickingStateIsLiftDown,
        PickingStateIsDropDown,
        PickingStateIsThrow,
        SlowMoving
    };

    static void Describe(Type<CheckPlayerCondition>& type);

    /// The conditions that are offered to an author, and their labels.
    static constexpr int SelectionCount = 7;
    // Holds the first seven of the fourteen values. The six PickingState conditions and SlowMoving
    // are not offered, but OnCheck still answers them for a graph that holds one.
    static constexpr std::array<Condition, SelectionCount> SelectionWhitelist{Condition::Null,
                                                                              Condition::IsPicking,
                                                                              Condition::CanPick,
                                                                              Condition::IsDeployingMarker,
                                                                              Condition::CanDeployMarker,
                                                                              Condition::IsTriggerGun,
                                                                              Condition::HasFixedFireDirection};
    // Matched to the whitelist by position: index 2 is CanPick in both. Too many entries fail to
    // compile, but a missing one is silently filled with a null pointer here and with Null in the
    // whitelist, so change the count and both lists together.
    static constexpr std::array<const char*, SelectionCount> SelectionNames{"無効 (Null)",
                                                                            "持ち上げ中 (IsPicking)",
                                                                            "持ち上げ可能 (CanPick)",
                                                                            "マーカー展開中 (IsDeployingMarker)",
                                                                            "マーカー展開可能 (CanDeployMarker)",
                                                                            "発砲時 (IsTriggerGun)",
                                                                            "射撃角度確定時 (HasFixedFireDirection)"};

    // Starts at Null, which OnCheck answers with false.
    Condition condition = Condition::Null;

private:
    bool OnCheck() override;
    std::string InfoText() override;
};

class CheckPlayerDavozCondition : public ConditionOn<CharacterKelbot> {
public:
    enum class Condition {
        IsSweepingAnyDust,
        IsPicked,
        IsHostile,
        HasAnyDustInScanRange,
        PickableIsNone,
        PickableIsLifted,
        PickableIsThrown,
        PickableIsWakeup
    };

    static void Describe(Type<CheckPlayerDavozCondition>& type);

    // This enum has no neutral value, so a newly placed check already asks whether the robot is
    // lifted.
    Condition condition = Condition::IsPicked;

private:
    bool OnCheck() override;
    std::string InfoText() override;
};

// Bound to the sweeping component rather than the robot, as is the check after it.
class CheckKelbotDustScaned : public ConditionOn<CharacterKelbotSweeping> {
public:
    static void Describe(Type<CheckKelbotDustScaned>& type);

private:
    bool OnCheck() override;
};

class CheckKelbotHasAnyDustInForwardSide : public ConditionOn<CharacterKelbotSweeping> {
public:
    static void Describe(Type<CheckKelbotHasAnyDustInForwardSide>& type);

private:
    bool OnCheck() override;
};

class CheckKelbotPicked : public ConditionOn<CharacterKelbotPickable> {
public:
    static void Describe(Type<CheckKelbotPicked>& type);

private:
    bool OnCheck() override;
};

}  // namespace kelbot::tasks
