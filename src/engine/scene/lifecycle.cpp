/*
 * Carries scene objects and components from creation through waking, starting and per-frame hooks
 * to destruction. A change of state updates flags down the tree and collects the components
 * concerned in `visits`; `Drain` then has `Sync` call the hooks that bring each in line with its
 * flags. `UpdateRunning` queues components for `OnStart` and for the hook lists that `RunHook`
 * walks. Destruction is immediate or put off to `EndFrame`, but the memory stays until
 * `FreeBuried`, as lists may still point to it. Hooks may call back in, so state is written before
 * one runs and tested again after.
 */
#include "engine/scene/lifecycle.hpp"

#include <algorithm>

#include "engine/scene/prefetch.hpp"
#include "engine/scene/routine_scheduler.hpp"

namespace engine {

using detail::Fate;

// Scopes nest: each raises the depth and keeps the scene that was loading outside it, which the
// destructor puts back. A null scene leaves the outer one in force for new roots.
Lifecycle::Loading::Loading(Scene* scene) : outerScene(Get().loadingScene) {
    ++Get().loadDepth;
    if (scene) Get().loadingScene = scene;
}

Lifecycle::Loading::~Loading() {
    --Get().loadDepth;
    Get().loadingScene = outerScene;
}

SceneObject& Lifecycle::CreateObject(std::string name, SceneObject* parent, bool dormant) {
    auto& object = *new SceneObject(std::move(name));
    object.parent = parent;
    object.dormant = dormant;
    // A root made while a scene loads belongs to that scene and not to the active one.
    if (!parent) object.scene = loadingScene ? loadingScene : &Scenes::Active();
    object.Siblings().push_back(&object);
    UpdateFlags(object);
    if (parent && !dormant) Notify(*parent, &Component::OnChildrenChanged);
    return object;
}

Component& Lifecycle::CreateComponent(SceneObject& object, const TypeInfo& type) {
    if (!type.create || !type.IsA(TypeOf<Component>())) {
        throw InvalidOperationError(type.name + " is not a registered component");
    }
    auto* component = static_cast<Component*>(type.CastTo(TypeOf<Component>(), type.create()));
    object.Attach(component, type, type.hooks);
    return *component;
}

// Marks the components of all the roots as loaded before the first `OnValidate` runs. The fate is
// tested at the visit, because an earlier hook may have destroyed the component.
void Lifecycle::Validate(std::vector<SceneObject*> roots) {
    const std::size_t first = visits.size();
    for (SceneObject* root : roots) Collect(*root);
    for (std::size_t i = first; i < visits.size(); ++i) MarkLoaded(*visits[i].component);
    Drain(first, Order::Execution, [](Component& component) {
        if (component.life.fate == Fate::Alive) Guarded(&component, [&] { component.OnValidate(); });
    });
}

void Lifecycle::Wake(SceneObject& object) {
    object.dormant = false;
    Refresh(object);
    if (object.parent) Notify(*object.parent, &Component::OnChildrenChanged);
}

void Lifecycle::Wake(Scene& scene) {
    // Roots read this flag in `UpdateFlags`, so it must be set first. The flags of the whole scene
    // are then in place before its hooks run, which follow execution order across all the roots.
    scene.loaded = true;
    const std::size_t first = visits.size();
    for (SceneObject* root : scene.roots) UpdateFlags(*root);
    Drain(first, Order::Execution, [&](Component& component) { Sync(component); });
}

void Lifecycle::Refresh(SceneObject& object) {
    const std::size_t first = visits.size();
    UpdateFlags(object);
    Drain(first, object.awake ? Order::Execution : Order::Tree, [&](Component& component) { Sync(component); });
}

// Works from the top down, since a child reads the flags its parent has just been given.
// Components go into `visits` only when `awake` changed; otherwise just `running` is worked out
// anew.
void Lifecycle::UpdateFlags(SceneObject& object) {
    if (object.fate == Fate::Gone) return;
    const SceneObject* parent = object.parent;
    const bool wasAwake = object.awake;
    object.activeInHierarchy = object.activeSelf && (!parent || parent->activeInHierarchy);
    object.dying = object.fate != Fate::Alive || (parent && parent->dying);
    // A doomed object has a fate below `Ending`, so it stays awake while `dying` is already set:
    // its components stop running, but their `OnDisable` waits for the real destruction.
    object.awake = object.activeSelf && !object.dormant && object.fate < Fate::Ending &&
                   (parent ? parent->awake : object.scene->loaded);

    for (Component* component : object.components) {
        UpdateRunning(*component);
        if (object.awake != wasAwake) visits.push_back({component->life.order, visits.size(), component});
    }
    for (SceneObject* child : object.children) UpdateFlags(*child);
}

// Takes the steps in the order create, enable, disable, deactivate. If `OnEnable` disables its own
// component, the nested call runs `OnDisable` and clears `live`, and the third step here then
// finds nothing to do.
void Lifecycle::Sync(Component& component) {
    Component::Life& life = component.life;
    const SceneObject& object = component.GetObject();
    // Asked anew after each hook.
    const auto present = [&] { return life.loaded && object.awake && life.fate < Fate::Ending; };
    const auto mayRise = [&] { return present() && !object.dying && life.fate == Fate::Alive; };

    if (mayRise()) {
        life.activated = true;
        if (!std::exchange(life.created, true)) Guarded(&component, [&] { component.OnCreate(); });
    }
    if (mayRise() && life.enabled && !life.live) {
        life.live = true;
        UpdateRunning(component);
        Guarded(&component, [&] { component.OnEnable(); });
    }
    if (life.live && !(present() && life.enabled)) {
        life.live = life.running = false;
        Guarded(&component, [&] { component.OnDisable(); });
    }
    if (!present()) {
        // With `false` the delayed calls of `CallAfter` go on; `Retire` ends those too by passing
        // `true`.
        RoutineScheduler::Get().EndAllOf(component, false);
        if (std::exchange(life.activated, false)) Guarded(&component, [&] { component.OnDeactivate(); });
    }
}

void Lifecycle::UpdateRunning(Component& component) {
    Component::Life& life = component.life;
    const SceneObject& object = component.GetObject();
    const bool eligible = life.live && life.fate == Fate::Alive && object.awake && !object.dying;
    life.running = eligible && life.started;

    // `startQueued` keeps a component that goes down and up again before its start from being
    // queued twice.
    if (eligible && !life.started && !std::exchange(life.startQueued, true)) pendingStarts.push_back(&component);
    for (unsigned i = 0; life.running && i < listCount; ++i) {
        // The shift binds first, so each turn tests one hook that is overridden but not yet
        // listed. With `hooks` 6 and `listed` 2, only the list at index 2 is joined.
        if (life.hooks & ~life.listed & 1u << i) {
            life.listed |= 1u << i;
            lists[i].joining.push_back(&component);
        }
    }
}

void Lifecycle::MoveToScene(SceneObject& root, Scene& scene) {
    std::erase(root.Siblings(), &root);
    root.scene = &scene;
    scene.roots.push_back(&root);
    Refresh(root);
}

void Lifecycle::Collect(SceneObject& root) {
    for (Component* component : root.components) visits.push_back({component->life.order, visits.size(), component});
    for (SceneObject* child : root.children) Collect(*child);
}

// `visits` serves as a stack, as a hook may start another drain inside this one. With five entries
// here, a nested call adds its own from index 5, visits just those and shrinks back to five.
// Entries are reached by index because such growth may move the storage.
void Lifecycle::Drain(std::size_t first, Order order, FunctionRef<void(Component&)> visit) {
    if (order == Order::Execution) {
        std::sort(visits.begin() + first, visits.end(), [](const Visit& a, const Visit& b) {
            return std::tie(a.order, a.position) < std::tie(b.order, b.position);
        });
    }
    for (std::size_t i = first, end = visits.size(); i < end; ++i) visit(*visits[i].component);
    visits.resize(first);
}

void Lifecycle::Doom(SceneObject& object) {
    if (object.fate != Fate::Alive) return;
    object.fate = Fate::Doomed;
    doomedObjects.push_back(&object);
    Refresh(object);
}

void Lifecycle::Doom(Component& component) {
    if (component.life.fate != Fate::Alive) return;
    component.life.fate = Fate::Doomed;
    component.life.running = false;
    doomedComponents.push_back(&component);
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (object.fate >= Fate::Ending) return;
    Disable(object);
    CallDestroyHooks(object);
    Bury(object);
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.life.fate >= Fate::Ending) return;
    component.life.fate = Fate::Ending;
    // The fate `Ending` makes `Sync` take the component for absent, so `OnDisable` and
    // `OnDeactivate`, where due, come before `OnDestroy`.
    Sync(component);
    CallDestroyHook(component);
    Retire(component);
    std::erase(component.GetObject().components, &component);
    buried.emplace_back(&component);
}

void Lifecycle::Disable(SceneObject& object) {
    object.fate = std::max(object.fate, Fate::Ending);
    Refresh(object);
}

// The exchange marks the component as gone before the hook, so `OnDestroy` runs at most once even
// when the hook itself asks for destruction.
void Lifecycle::CallDestroyHook(Component& component) {
    if (std::exchange(component.life.fate, Fate::Gone) == Fate::Gone || !component.life.created) return;
    Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::CallDestroyHooks(SceneObject& object) {
    const std::size_t first = visits.size();
    Collect(object);
    Drain(first, Order::Tree, [&](Component& component) {
        // An earlier hook may have moved it to safety.
        if (component.GetObject().dying) CallDestroyHook(component);
    });
}

void Lifecycle::Bury(SceneObject& object) {
    if (object.fate == Fate::Gone) return;
    std::erase(object.Siblings(), &object);
    SceneObject* parent = std::exchange(object.parent, nullptr);
    object.scene = &Scenes::Templates();
    RetireTree(object);
    buried.emplace_back(static_cast<Object*>(&object));
    if (parent && !parent->dying) Notify(*parent, &Component::OnChildrenChanged);
}

void Lifecycle::RetireTree(SceneObject& object) {
    object.fate = Fate::Gone;
    object.Retire();
    object.transform.Retire();
    for (Component* component : object.components) Retire(*component);
    for (SceneObject* child : object.children) RetireTree(*child);
}

void Lifecycle::Retire(Component& component) {
    component.life.fate = Fate::Gone;
    component.life.live = component.life.running = false;
    RoutineScheduler::Get().EndAllOf(component, true);
    component.Retire();
}

void Lifecycle::EndFrame() {
    // Destroy hooks may doom more, so rounds go on until both lists are empty. The component loop
    // reads the size anew for the same reason, and objects doomed during a round wait in
    // `doomedObjects` for the next one.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (std::size_t i = 0; i < doomedComponents.size(); ++i) DestroyNow(*doomedComponents[i]);
        doomedComponents.clear();

        // Stage by stage, so that every hook can still read whatever goes with it.
        endingObjects.swap(doomedObjects);
        for (SceneObject* object : endingObjects) Disable(*object);
        for (SceneObject* object : endingObjects) CallDestroyHooks(*object);
        for (SceneObject* object : endingObjects) Bury(*object);
        endingObjects.clear();
    }
    RoutineScheduler::Get().Sweep();
    if (!buried.empty()) FreeBuried();
}

// The start queue and the hook lists must drop their pointers before the memory goes. Testing the
// fate also catches components deep in a buried tree, which `RetireTree` has marked.
void Lifecycle::FreeBuried() {
    const auto gone = [](const Component* component) { return component->life.fate == Fate::Gone; };
    std::erase_if(pendingStarts, gone);
    for (HookList& list : lists) {
        std::erase_if(list.members, gone);
        std::erase_if(list.joining, gone);
    }
    buried.clear();
}

bool Lifecycle::RunsBefore(const Component* a, const Component* b) {
    return std::pair(a->life.order, a->InstanceId()) < std::pair(b->life.order, b->InstanceId());
}

void Lifecycle::AskAheadForPlace(const SceneObject& object) {
    Prefetch(&object.transform, sizeof(Transform));
    Prefetch(&object.parent);
}

void Lifecycle::RunPendingStarts() {
    // A call from within an `OnStart` finds `starting` in use and returns. Components queued
    // meanwhile land in `pendingStarts` and get their turn in the next round, still before the
    // hook that is about to run.
    while (!pendingStarts.empty() && starting.empty()) {
        starting.swap(pendingStarts);
        std::ranges::sort(starting, RunsBefore);
        for (Component* component : starting) {
            Component::Life& life = component->life;
            // Cleared before the test, so a component passed over here can be queued again when it
            // next goes live.
            life.startQueued = false;
            if (!life.live || life.fate != Fate::Alive || component->GetObject().dying) continue;
            life.started = true;
            UpdateRunning(*component);
            Guarded(component, [&] { component->OnStart(); });
        }
        starting.clear();
    }
}

void Lifecycle::RunHook(Hook hook) {
    RunPendingStarts();
    switch (hook) {
        case Hook::FixedStep: return RunList<&Component::OnFixedStep>(hook);
        case Hook::Frame: return RunList<&Component::OnFrame>(hook);
        case Hook::AfterFrame: return RunList<&Component::OnAfterFrame>(hook);
        case Hook::Panel: return RunList<&Component::OnPanel>(hook);
        default: throw ArgumentError("hook", "Not a per-frame hook");
    }
}

// Merges the joiners into the sorted members, calls the hook on those that are running, then drops
// the idle ones. A component that begins to run during the walk goes to `joining` and waits for
// the next call.
template <void (Component::*hook)()>
void Lifecycle::RunList(Hook which) {
    auto& [members, joining, idle] = lists[static_cast<unsigned>(which)];
    if (!joining.empty()) {
        // Merged from the back, which needs no buffer. A pooled piece comes back with the number it was made with, so
        // it may join far from the end: the kept members that run after it are found by halves and moved as a block.
        std::ranges::sort(joining, RunsBefore);
        std::size_t kept = members.size();
        members.resize(kept + joining.size());
        // With members of order 1, 4, 6 and joiners 3, 5, joiner 5 first moves 6 to the end and
        // lands before it; then 3 moves 4 up and lands at index 1, which gives 1, 3, 4, 5, 6.
        for (std::size_t place = members.size(); !joining.empty(); joining.pop_back()) {
            Component* joiner = joining.back();
            if (kept > 0 && RunsBefore(joiner, members[kept - 1])) {
                const auto after = std::upper_bound(members.begin(), members.begin() + kept - 1, joiner, RunsBefore);
                std::move_backward(after, members.begin() + kept, members.begin() + place);
                place -= members.begin() + kept - after;
                kept = after - members.begin();
            }
            members[--place] = joiner;
        }
    }

    const std::size_t count = members.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Thousands of pieces may hear a hook, each a component and an object somewhere in memory. A hook reads the
        // first few lines of its component, where a class keeps what its hooks read, then what the class asks for.
        if (i + 2 * kPrefetchAhead < count) Prefetch(members[i + 2 * kPrefetchAhead], 192);
        if (i + kPrefetchAhead < count) {
            const Component& ahead = *members[i + kPrefetchAhead];
            if (ahead.AskAhead(which)) AskAheadForPlace(ahead.GetObject());
        }
        Component* component = members[i];
        if (component->life.running) {
            Guarded(component, [component] { (component->*hook)(); });
        } else {
            idle.push_back(i);
        }
    }
    if (idle.empty()) return;
    // Those that were idle at their visit leave unless they run again; one that has stopped since leaves next time. The
    // rest move up with no look at them.
    std::size_t kept = idle.front();
    for (std::size_t i = kept, next = 0; i < members.size(); ++i) {
        Component* component = members[i];
        if (next < idle.size() && idle[next] == i) {
            ++next;
            if (!component->life.running) {
                // With its bit still set, `UpdateRunning` would take the component as listed and
                // not add it back.
                component->life.listed &= ~HookBit(which);
                continue;
            }
        }
        members[kept++] = component;
    }
    members.resize(kept);
    idle.clear();
}

// Reaches components that are live, even before their `OnStart`, in the persistent and the active
// scene.
void Lifecycle::Broadcast(FunctionRef<void(Component&)> call) {
    const std::size_t first = visits.size();
    for (Scene* scene : {&Scenes::Persistent(), &Scenes::Active()}) {
        for (SceneObject* root : scene->roots) Collect(*root);
    }
    Drain(first, Order::Execution, [&](Component& component) {
        if (component.life.live && !component.GetObject().dying) Guarded(&component, [&] { call(component); });
    });
}

// Goes by index, since a hook may add or remove components. Disabled ones are told too, as long as
// they were created.
void Lifecycle::Notify(SceneObject& object, void (Component::*hook)()) {
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component* component = object.components[i];
        if (component->life.created && component->life.fate != Fate::Gone) {
            Guarded(component, [&] { (component->*hook)(); });
        }
    }
}

void Lifecycle::NotifyTree(SceneObject& root, void (Component::*hook)()) {
    Notify(root, hook);
    for (std::size_t i = 0; i < root.children.size(); ++i) NotifyTree(*root.children[i], hook);
}

}  // namespace engine
