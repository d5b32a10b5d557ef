/*
 * Gives graphs access to 2D physics: pushing a body, setting its velocity, collecting contacts and
 * logging the fixed clock. The first three act once in OnStart and end, while the logger keeps
 * running.
 */
#include "behaviour/physics/physics_tasks.hpp"

#include "util/physics/collider_2d_util.hpp"

namespace kelbot::tasks {

ENGINE_TYPE(Rigidbody2DAddForce, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Rigidbody2D}).FIELD(force).FIELD(forceMode2D);
}

void Rigidbody2DAddForce::OnStart() {
    agent->AddForce(force.Value(), forceMode2D.Value());
    End();
}

ENGINE_TYPE(Rigidbody2DSetVelocity, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Rigidbody2D}).FIELD(velocity);
}

void Rigidbody2DSetVelocity::OnStart() {
    agent->SetVelocity(velocity.Value());
    End();
}

ENGINE_REGISTRATION = RegisterVariableType<CheckColliding2DContacts::Colliders>("Collider2DArray");
ENGINE_TYPE(CheckColliding2DContacts, ActionTask) {
    type.FIELD(saveAsContactsCount).FIELD(saveAsContacts).FIELD(filter);
}

void CheckColliding2DContacts::OnStart() {
    // Fills the cached array before it is published, and saves the count that tells how many
    // entries are valid.
    saveAsContactsCount.SetValue(Collider2DUtil::GetContactsSafe(*agent, filter, *cachedColliders));
    // Shares the pointer, not a copy. A later run changes the array that the variable already
    // holds, so readers who need the old contacts must copy them.
    saveAsContacts.SetValue(cachedColliders);
    End();
}

ENGINE_TYPE(DebugLogFixedUpdate, ActionTask) {}

// Does not call End, so that OnUpdate goes on logging.
void DebugLogFixedUpdate::OnStart() { Log::Message("FixedTime(OnExecute):" + ToText(Time::Fixed())); }

void DebugLogFixedUpdate::OnUpdate() {
    Log::Message("FixedTime:" + ToText(Time::Fixed()));
    Log::Message("FixedTimeStep:" + ToText(Time::InFixedStep()));
}

}  // namespace kelbot::tasks
