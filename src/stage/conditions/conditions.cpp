/*
 * Provides two conditions: one combines the answers of others, and one reads a bool from a
 * blackboard.
 */
#include "stage/conditions/conditions.hpp"

#include "engine/graph/blackboard.hpp"
#include "util/errors/exeption_helper.hpp"

namespace kelbot {

ENGINE_ENUM(ConditionsList::Operation, TrueForAll, TrueForAny);
ENGINE_TYPE(ConditionsList, ConditionBase) { type.FIELD(operation).FIELD(conditions); }

bool ConditionsList::Check() {
    const auto holds = [](const Ref<ConditionBase>& condition) { return condition->Check(); };
    // An empty list holds for TrueForAll and fails for TrueForAny. Entries must not be null, as
    // they are called unchecked.
    return operation == Operation::TrueForAll ? std::ranges::all_of(conditions, holds)
                                              : std::ranges::any_of(conditions, holds);
}

ENGINE_TYPE(ConditionBlackboardBool, ConditionBase) { type.FIELD(blackboard).FIELD(variableName); }

bool ConditionBlackboardBool::Check() {
    // Reports the empty field by name before the pointer is used.
    if (!blackboard) ExeptionHelper::NullReference("blackboard");
    return blackboard->GetValue<bool>(variableName);
}

}  // namespace kelbot
