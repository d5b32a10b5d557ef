#pragma once

#include <functional>

#include "engine/base/event.hpp"
#include "engine/base/log.hpp"
#include "engine/base/run_state.hpp"
#include "engine/base/text.hpp"
#include "engine/base/type.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/time.hpp"

namespace engine {

class Collider2D;
struct Collision2D;

/// The hooks that the engine calls only on the classes that override them.
enum class Hook : unsigned {
    FixedStep,
    Frame,
    AfterFrame,
    Panel,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    TransformChanged,
};

constexpr std::uint32_t HookBit(Hook hook) { return 1u << static_cast<unsigned>(hook); }

/// One behaviour of a scene object. docs/architecture.md says when each hook runs. A constructor must not use the
/// object, which it does not have yet.
class Component : public Object, public ComponentLookups<Component> {
public:
    static void Describe(Type<Component>& type);

    SceneObject& GetObject() const { return *sceneObject; }
    Transform& GetTransform() const { return sceneObject->GetTransform(); }
    const TypeInfo& GetType() const { return *typeInfo; }
    std::string Path() const override;

    bool Enabled() const { return life.enabled; }
    /// Runs `OnEnable` or `OnDisable` inside the call. Routines are not affected.
    void SetEnabled(bool enabled);
    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return life.live; }
    /// Active, enabled, started and not being destroyed: what it takes to get a per-frame or contact hook.
    bool IsRunning() const { return life.running; }
    bool Overrides(Hook hook) const { return (life.hooks & HookBit(hook)) != 0; }

    /// Runs the routine to its first wait inside the call. It ends when the object is deactivated or destroyed.
    RoutineHandle Start(Routine routine);
    /// Calls `action` after scaled seconds, whether or not the object is active, unless this is destroyed first.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);

    /// After loading and before any other hook; not on copies. It must be repeatable.
    virtual void OnValidate() {}
    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnPanel() {}
    /// A little before a per-frame hook runs, asks for what it will read beyond the first lines of this component, and
    /// says whether it reads the object's place in the world too, which the caller then asks for.
    virtual bool AskAhead(Hook) const { return true; }
    virtual void OnDisable() {}
    /// The object stopped being active. Comes after `OnDisable`, and to disabled components too.
    virtual void OnDeactivate() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision2D&) {}
    virtual void OnCollisionStay(const Collision2D&) {}
    virtual void OnCollisionExit(const Collision2D&) {}
    virtual void OnTriggerEnter(Collider2D&) {}
    virtual void OnTriggerStay(Collider2D&) {}
    virtual void OnTriggerExit(Collider2D&) {}

    virtual void OnApplicationPause(bool) {}
    virtual void OnQuit() {}

    /// The object or an ancestor has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}
    /// The object's transform or an ancestor's was written. Comes inside the write, in whatever state this is.
    virtual void OnTransformChanged(const TransformChange&) {}

    template <class T>
    static constexpr std::uint32_t OverriddenHooks() {
        // Naming an inherited hook gives a member of this class; naming an override gives another, or is refused.
#define ENGINE_HOOK(hook)                                                                          \
    (requires { requires std::is_same_v<decltype(&T::On##hook), decltype(&Component::On##hook)>; } \
         ? 0                                                                                       \
         : HookBit(Hook::hook))
        return ENGINE_HOOK(FixedStep) | ENGINE_HOOK(Frame) | ENGINE_HOOK(AfterFrame) | ENGINE_HOOK(Panel) |
               ENGINE_HOOK(CollisionEnter) | ENGINE_HOOK(CollisionStay) | ENGINE_HOOK(CollisionExit) |
               ENGINE_HOOK(TriggerEnter) | ENGINE_HOOK(TriggerStay) | ENGINE_HOOK(TriggerExit) |
               ENGINE_HOOK(TransformChanged);
#undef ENGINE_HOOK
    }

private:
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class SceneObject;
    friend class Transform;

    struct Life {
        bool running = false;
        bool enabled = true;
        /// Its fields are in place.
        bool loaded = false;
        bool created = false;
        bool live = false;
        bool started = false;
        bool startQueued = false;
        /// Has been told of its object's activity since the last `OnDeactivate`.
        bool activated = false;
        detail::Fate fate = detail::Fate::Alive;
        std::uint32_t hooks = 0;
        /// The hook lists that hold it now.
        std::uint32_t listed = 0;
        int order = 0;
        int routines = 0;
    };

    Life life;
    SceneObject* sceneObject = nullptr;
    const TypeInfo* typeInfo = nullptr;
};

template <class T>
T* detail::ComponentCast(Component* component) {
    static constinit CastCache cache;
    return static_cast<T*>(cache.Cast(component, component->GetType().index, [](Component* candidate) -> void* {
        return dynamic_cast<std::remove_const_t<T>*>(candidate);
    }));
}

template <class T>
T& SceneObject::AddComponent() {
    T* component = new T();
    Attach(component, TypeOf<T>(), Component::OverriddenHooks<T>());
    Finish(*component);
    return *component;
}

/// Copies the component's object, and gives the copy of the component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement&&... placement) {
    SceneObject& copy = Instantiate(original.GetObject(), std::forward<Placement>(placement)...);
    return static_cast<T&>(detail::Counterpart(original, copy));
}

}  // namespace engine
