/*
 * Describes the value conditions to the editor and implements the string trigger, the one
 * condition here whose check changes the variable it reads.
 */
#include "behaviour/conditions/value_conditions.hpp"

#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot::tasks {
namespace {

// Shared by the float and int versions, so that only the display name differs.
EditorNames BetweenNames(const char* displayName) {
    return {TaskCategoryNames::Math, displayName, "valueがminとmaxの間ならtrue。境界値を含むか指定できる。"};
}

}  // namespace

ENGINE_TYPE(CheckValueBetweenFloat, CheckValueBetweenBase<float>) { type.Annotate(BetweenNames("Is Between(Float)")); }
ENGINE_TYPE(CheckValueBetweenInt, CheckValueBetweenBase<int>) { type.Annotate(BetweenNames("Is Between(Int)")); }

ENGINE_SUBTYPE(CheckFace);
ENGINE_SUBTYPE(CheckVector2Cases);
ENGINE_SUBTYPE(CheckRigidbody2D);

ENGINE_TYPE(CheckStringTrigger, ConditionTask) {
    type.Annotate(EditorNames{.category = TaskCategoryNames::Blackboard,
                              .description = "True when the variable equals the condition; the variable is then reset."});
    type.FIELD(trigger).FIELD(condition).FIELD(resetValue);
}

// Writes only on a match. With condition "go" and resetValue "idle", a trigger of "go" returns
// true and becomes "idle", so the next check is false. A resetValue equal to the condition would
// keep the check true.
bool CheckStringTrigger::OnCheck() {
    if (trigger.Value() != condition) return false;
    trigger.SetValue(resetValue);
    return true;
}

std::string CheckStringTrigger::InfoText() { return "Trigger " + trigger.Text() + " == \"" + condition + "\""; }

}  // namespace kelbot::tasks
