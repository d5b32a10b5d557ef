/*
 * Implements small actions that set a string, give a fixed answer or turn a transform. `SetString`
 * inherits its behaviour from `SetVariable`, while the other two do their work in `OnStart`.
 */
#include "behaviour/values/value_tasks.hpp"

namespace kelbot::tasks {

ENGINE_TYPE(SetString, SetVariable<std::string>) { type.Annotate(EditorNames{TaskCategoryNames::Blackboard}); }

ENGINE_ENUM(SimpleResult::Status, Success, Failure, Resting, Running);

ENGINE_TYPE(SimpleResult, ActionTask) {
    type.Annotate(EditorNames{.category = "✫ Utility", .description = "Simply select task result."}).FIELD(status);
}

void SimpleResult::OnStart() {
    switch (status) {
        case Status::Success: return End();
        case Status::Failure: return End(false);
        case Status::Resting: return EndWithoutResult();
        // Returning without any `End` call is what keeps the action running.
        case Status::Running: return;
    }
}

ENGINE_ENUM(TransformLocalEulerAngles::Operation, Set, Add);

ENGINE_TYPE(TransformLocalEulerAngles, ActionTask) {
    type.Annotate(EditorNames{.category = "✫ Transform", .description = "指定のオイラー角度に変更します。"});
    type.FIELD(space).FIELD(operation).FIELD(eulerAngles);
}

void TransformLocalEulerAngles::OnStart() {
    if (space == Space::Self) Turn(&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    if (space == Space::World) Turn(&Transform::EulerAngles, &Transform::SetEulerAngles);
    End();
}

// One body serves local and world angles, as `OnStart` passes the matching getter and setter.
// `Add` sums component by component without wrapping: 350 plus 20 hands 370 to the setter.
void TransformLocalEulerAngles::Turn(Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
    Transform& transform = *agent;
    if (operation == Operation::Set) (transform.*set)(eulerAngles.Value());
    if (operation == Operation::Add) (transform.*set)((transform.*get)() + eulerAngles.Value());
}

std::string TransformLocalEulerAngles::InfoText() {
    // The choices need their brackets, since `+` binds more tightly than `?:`.
    return AgentText() + "の" + (space == Space::Self ? "localEulerAngles" : "eulerAngles") + "に" + eulerAngles.Text() +
           "を" + (operation == Operation::Add ? "加算" : "設定");
}

}  // namespace kelbot::tasks
