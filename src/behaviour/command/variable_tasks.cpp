/*
 * Registers the tasks that read and write a character's numbered variables, once for each
 * supported value type, and builds the label they share. The templates are made known under a
 * string name that includes the value type, while the two Integer tasks are ordinary classes with
 * their own descriptions. The label takes names from the character's variable database, so it can
 * be built only when there is an agent.
 */
#include "behaviour/command/variable_tasks.hpp"

#include "behaviour/command/commandable_util.hpp"
#include "behaviour/command/commandable_variable_database.hpp"
#include "engine/graph/spatial_values.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "util/maths/vector2_cases.hpp"

namespace kelbot::tasks {
namespace {

/// Content calls them "CharacterCommandGetVariable<float>" and so on.
template <class T>
bool RegisterTasks(const std::string& typeName) {
    // The && stops at the first registration that returns false, so the set task is registered
    // only after the get task has succeeded.
    return RegisterType<CharacterCommandGetVariable<T>>("CharacterCommandGetVariable<" + typeName + ">") &&
           RegisterType<CharacterCommandSetVariable<T>>("CharacterCommandSetVariable<" + typeName + ">");
}

/// For a type that graphs could not otherwise declare a variable of.
template <class T>
bool RegisterTasksAndVariable(const char* typeName) {
    return RegisterTasks<T>(typeName) && RegisterVariableType<T>(typeName);
}

}  // namespace

// The one field common to all the variable tasks is described here, and the templates take it over
// through Extends.
ENGINE_TYPE(CharacterCommandVariableBase, ActionTask) { type.FIELD(variableId); }
// Adds no behaviour to the int template; it gives it a plain class name and a category outside the
// generic one.
ENGINE_TYPE(CharacterCommandGetVariableInteger, CharacterCommandGetVariable<int>) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Command});
}
ENGINE_TYPE(CharacterCommandSetVariableInteger, CharacterCommandSetVariable<int>) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Command});
}
ENGINE_TYPE(CharacterCommandVariableList, ActionList) { type.Annotate(EditorNames{"TEST"}); }

// The types from here to TurningState get the two tasks only; those after it are also registered
// as variable types.
ENGINE_REGISTRATION = RegisterTasks<bool>("bool");
ENGINE_REGISTRATION = RegisterTasks<int>("int");
ENGINE_REGISTRATION = RegisterTasks<float>("float");
ENGINE_REGISTRATION = RegisterTasks<Vector2>("Vector2");
ENGINE_REGISTRATION = RegisterTasks<Vector3>("Vector3");
ENGINE_REGISTRATION = RegisterTasks<Color>("Color");
ENGINE_REGISTRATION = RegisterTasks<Space>("Space");
ENGINE_REGISTRATION = RegisterTasks<Vector2Cases>("Vector2Cases");
ENGINE_REGISTRATION = RegisterTasks<Face>("Face");
ENGINE_REGISTRATION = RegisterTasks<TurningState>("TurningState");
ENGINE_REGISTRATION = RegisterTasksAndVariable<Vector4>("Vector4");
ENGINE_REGISTRATION = RegisterTasksAndVariable<Quaternion>("Quaternion");
// The name in content differs from the C++ type here. Content refers to the string, so renaming
// CurveKey must leave it as it is.
ENGINE_REGISTRATION = RegisterTasksAndVariable<CurveKey>("Keyframe");
ENGINE_REGISTRATION = RegisterTasksAndVariable<Bounds>("Bounds");
ENGINE_REGISTRATION = RegisterTasksAndVariable<Rect>("Rect");
ENGINE_REGISTRATION = RegisterTasksAndVariable<ContactPoint>("ContactPoint");
ENGINE_REGISTRATION = RegisterTasksAndVariable<ContactPoint2D>("ContactPoint2D");
ENGINE_REGISTRATION = RegisterTasksAndVariable<std::shared_ptr<Collision>>("Collision");
ENGINE_REGISTRATION = RegisterTasksAndVariable<std::shared_ptr<Collision2D>>("Collision2D");
ENGINE_REGISTRATION = RegisterTasksAndVariable<RaycastHit>("RaycastHit");
ENGINE_REGISTRATION = RegisterTasksAndVariable<RaycastHit2D>("RaycastHit2D");
ENGINE_REGISTRATION = RegisterTasksAndVariable<Ray>("Ray");
ENGINE_REGISTRATION = RegisterTasksAndVariable<LayerMask>("LayerMask");

std::string CharacterCommandVariableBase::AssignmentText(const std::string& valueText, std::optional<int> number) const {
    constexpr char unknown[] = "???";
    const ICommandableVariableDatabase& database = agent->GetCommandableVariableDatabase();
    // The ids and names are both grouped by type and therefore parallel, as NameOf needs. An
    // unregistered id shows the placeholder instead of throwing.
    const std::string left =
        ICommandableUtil::NameOf(database.GetVariableIds(), database.GetVariableNames(), variableId, unknown) + " = ";
    // Must come before the override lists are fetched, because those getters throw for a variable
    // that has none.
    if (!database.IsEnumOverride(variableId)) return left + valueText;
    // An override names int values, so a task of another type has no number to look up.
    if (!number) return left + unknown;
    return left + ICommandableUtil::NameOf(database.GetEnumValueOverrides(variableId),
                                           database.GetEnumNameOverrides(variableId), *number, unknown);
}

}  // namespace kelbot::tasks
