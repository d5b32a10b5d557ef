/*
 * Hands changes of a component's enabled state to `Lifecycle` and its routines to
 * `RoutineScheduler`, refusing routines once destruction has begun.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/lifecycle.hpp"
#include "engine/scene/routine_scheduler.hpp"

namespace engine {
namespace {

// Both parameters are taken by value, so the coroutine keeps them alive across the wait.
Routine CallLater(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

ENGINE_TYPE(Component) { type.Property("enabled", &Component::Enabled, &Component::SetEnabled).OPERATION(SetEnabled); }

std::string Component::Path() const {
    return sceneObject ? sceneObject->Path() + ":" + typeInfo->name : Object::Path();
}

void Component::SetEnabled(bool enabled) {
    // One that is not yet created catches up in its turn.
    if (std::exchange(life.enabled, enabled) != enabled && life.created) Lifecycle::Get().Sync(*this);
}

RoutineHandle Component::Start(Routine routine) {
    if (!sceneObject->IsAwake() || life.fate >= detail::Fate::Ending) {
        Log::Warning("A routine cannot start on an inactive object", this);
        return {};
    }
    return RoutineScheduler::Get().Start(std::move(routine), this, false);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
    // An inactive object is no obstacle here, unlike in `Start`; `true` lets the call outlast
    // deactivation.
    if (life.fate >= detail::Fate::Ending) return {};
    return RoutineScheduler::Get().Start(CallLater(seconds, std::move(action)), this, true);
}

}  // namespace engine
