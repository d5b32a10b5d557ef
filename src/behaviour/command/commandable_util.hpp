#pragma once

#include "core/contracts/commandable.hpp"

/// Display names of a character's commands. An id that is not listed has the name "".
namespace kelbot::ICommandableUtil {

/// -1 when it is not listed.
int PositionOf(std::span<const int> ids, int id);
/// The name at the position of `id`.
std::string NameOf(std::span<const int> ids, std::span<const std::string> names, int id, std::string fallback = "");

int GetCommandableActionCount(ICommandableAction& commandable);
std::string GetCommandableActionName(ICommandableAction& commandable, int actionId);

int GetCommandablekConditionCount(ICommandableCondition& commandable);
std::string GetCommandableConditionName(ICommandableCondition& commandable, int conditionId);

int GetCommandableStateGroupCount(ICommandableState& commandable);
std::string GetCommandableStateGroupName(ICommandableState& commandable, int stateGroupId);
int GetCommandableStateCount(ICommandableState& commandable, int stateGroupId);
std::string GetCommandableStateName(ICommandableState& commandable, int stateGroupId, int stateId);

int GetCommandableSensorCount(ICommandableSensorActive& commandable);
/// A sensor's id is an index: one out of range throws.
std::string GetCommandableSensorName(ICommandableSensorActive& commandable, int sensorId);

}  // namespace kelbot::ICommandableUtil
