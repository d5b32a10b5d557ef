/*
 * Turns the ids of a character's actions, conditions, states and sensors into display names, and
 * counts them. Actions, conditions and states have an id list and a name list that run in
 * parallel, so a name is found by way of the id's position. Sensors have names only, and their id
 * is used directly as the index.
 */
#include "behaviour/command/commandable_util.hpp"

#include "util/collections/ilist_util.hpp"

namespace kelbot::ICommandableUtil {

// Ids need not be consecutive or sorted. If one occurs twice, the first position wins.
int PositionOf(std::span<const int> ids, int id) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

// With ids {5, 9} and names {"Idle", "Run"}, id 9 is at position 1 and gives "Run". Id 7 has
// position -1, which selects the fallback.
std::string NameOf(std::span<const int> ids, std::span<const std::string> names, int id, std::string fallback) {
    return IListUtil::GetElementAtOrFallback(names, PositionOf(ids, id), std::move(fallback));
}

// Counts names rather than ids, as the other counts here do, so the two lists must have the same
// length for the count to fit both.
int GetCommandableActionCount(ICommandableAction& commandable) {
    return static_cast<int>(commandable.GetCommandableActionNames().size());
}

std::string GetCommandableActionName(ICommandableAction& commandable, int actionId) {
    return NameOf(commandable.GetCommandableActionIDs(), commandable.GetCommandableActionNames(), actionId);
}

int GetCommandablekConditionCount(ICommandableCondition& commandable) {
    return static_cast<int>(commandable.GetCommandableConditionNames().size());
}

std::string GetCommandableConditionName(ICommandableCondition& commandable, int conditionId) {
    return NameOf(commandable.GetCommandableConditionIDs(), commandable.GetCommandableConditionNames(), conditionId);
}

int GetCommandableStateGroupCount(ICommandableState& commandable) {
    return static_cast<int>(commandable.GetCommandableStateGroupNames().size());
}

std::string GetCommandableStateGroupName(ICommandableState& commandable, int stateGroupId) {
    return NameOf(commandable.GetCommandableStateGroupIDs(), commandable.GetCommandableStateGroupNames(), stateGroupId);
}

int GetCommandableStateCount(ICommandableState& commandable, int stateGroupId) {
    return static_cast<int>(commandable.GetCommandableStateNames(stateGroupId).size());
}

std::string GetCommandableStateName(ICommandableState& commandable, int stateGroupId, int stateId) {
    // Both lists must come from the same group, or the position found in one would pick an
    // unrelated name from the other.
    return NameOf(commandable.GetCommandableStateIDs(stateGroupId), commandable.GetCommandableStateNames(stateGroupId), stateId);
}

int GetCommandableSensorCount(ICommandableSensorActive& commandable) {
    return static_cast<int>(commandable.GetCommandableSensorNames().size());
}

std::string GetCommandableSensorName(ICommandableSensorActive& commandable, int sensorId) {
    const std::span<const std::string> names = commandable.GetCommandableSensorNames();
    // No fallback here: a caller with an unchecked id compares it with GetCommandableSensorCount
    // first.
    return IListUtil::At(names, sensorId);
}

}  // namespace kelbot::ICommandableUtil
