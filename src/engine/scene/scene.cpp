/*
 * Holds the active, persistent and template scenes and replaces the active one on request. A
 * request waits until `ApplyPendingChange`, at the start of a frame, passes its name to `LoadNow`,
 * which builds the new scene, empties the old one and only then wakes the new. Lookups walk the
 * trees depth first, parents before children, and do not search the templates.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>

#include "engine/assets/scene_builder.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {
namespace {

constexpr float heldProgress = 0.9f;

struct SceneState {
    SceneState() {
        // The first active scene is empty but counts as loaded, so `Scenes::Active` has a scene to
        // return before any load.
        active->loaded = persistent.loaded = true;
        persistent.name = "Persistent";
        templates.valid = false;
    }

    std::unique_ptr<Scene> active = std::make_unique<Scene>();
    Scene persistent;
    Scene templates;

    std::string requested;
    /// Null when no change is asked for.
    std::shared_ptr<SceneLoad> request;
    bool unloading = false;
    bool startedUp = false;
    Event<Scene&> onLoaded;
};

SceneState& State() { return RunState<SceneState>::Get(); }

/// Hooks may create objects on the way out, so this takes rounds.
void Empty(std::initializer_list<Scene*> scenes) {
    constexpr int maxRounds = 32;
    const auto occupied = [](const Scene* scene) { return !scene->Roots().empty(); };
    State().unloading = true;
    for (int round = 0; std::ranges::any_of(scenes, occupied); ++round) {
        Scene& scene = **std::ranges::find_if(scenes, occupied);
        // Each round takes the first scene that still has roots, and all the scenes share one
        // count: rounds 0 to 31 leave the flag alone, and from round 32 on it is cleared.
        if (round >= maxRounds) scene.loaded = false;  // What is created from now on never runs.
        // Goes over a copy, so changes to the list of roots do not disturb the loop.
        for (SceneObject* root : std::vector(scene.Roots())) Destroy(root);
        Lifecycle::Get().EndFrame();
    }
    State().unloading = false;
}

/// Visits the objects that lookups may find until `visit` returns true.
bool VisitTree(SceneObject& object, Inactive inactive, FunctionRef<bool(SceneObject&)> visit) {
    // Returning here skips the whole subtree, so testing each object's own flag on the way down is
    // enough to leave out children of inactive parents.
    if (object.IsBeingDestroyed() || (inactive == Inactive::Skip && !object.ActiveSelf())) return false;
    return visit(object) || std::ranges::any_of(object.Children(),
                                                [&](SceneObject* child) { return VisitTree(*child, inactive, visit); });
}

SceneObject* FirstObject(Inactive inactive, FunctionRef<bool(SceneObject&)> matches) {
    SceneObject* found = nullptr;
    const auto take = [&](SceneObject& object) { return matches(object) && (found = &object); };
    const auto search = [&](const Scene& scene) {
        return std::ranges::any_of(scene.Roots(), [&](SceneObject* root) { return VisitTree(*root, inactive, take); });
    };
    // What is being loaded sees only itself.
    if (const Scene* loading = Lifecycle::Get().LoadingScene()) {
        search(*loading);
    } else if (!search(Scenes::Persistent())) {
        // Searched second, so a persistent object wins over a match in the active scene.
        search(Scenes::Active());
    }
    return found;
}

}  // namespace

Scene& Scenes::Active() { return *State().active; }
Scene& Scenes::Persistent() { return State().persistent; }
Scene& Scenes::Templates() { return State().templates; }
bool Scenes::IsUnloading() { return State().unloading; }
Event<Scene&>& Scenes::OnLoaded() { return State().onLoaded; }

bool Scenes::Exists(std::string_view name) { return FindScenePath(name).has_value(); }

// Starting at the held mark makes the change due at the next `ApplyPendingChange` if activation is
// allowed. A background load below the mark is first raised to it by one call and applied by a
// later one.
void Scenes::Load(std::string name) { LoadInBackground(std::move(name))->progress = heldProgress; }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name) {
    State().requested = std::move(name);
    return State().request = std::make_shared<SceneLoad>();
}

void Scenes::LoadNow(std::string_view name) {
    SceneState& state = State();
    auto next = std::make_unique<Scene>();
    try {
        BuildScene(name, *next);
    } catch (...) {
        // Emptied while the half-built scene still exists. The active scene has not been touched
        // yet, so a failed build leaves it in place.
        Empty({next.get()});
        throw;
    }

    // The old scene stays the active one while its objects end, so their hooks still find it
    // through `Scenes::Active`.
    Empty({state.active.get()});
    state.active = std::move(next);
    Time::state.sceneLoadTime = Time::PreciseNow();
    Lifecycle::Get().Wake(*state.active);
    if (!std::exchange(state.startedUp, true)) Runtime::RunPhase(Phase::Startup);
    state.onLoaded(*state.active);
}

void Scenes::MakePersistent(SceneObject& object) {
    // `MoveToScene` takes a root, so the object leaves its parent first.
    object.SetParent(nullptr);
    Lifecycle::Get().MoveToScene(object, Persistent());
}

bool Scenes::ChangePending() {
    const SceneLoad* request = State().request.get();
    return request && request->allowActivation && request->progress >= heldProgress;
}

void Scenes::ApplyPendingChange() {
    SceneState& state = State();
    if (!ChangePending()) {
        if (state.request) state.request->progress = heldProgress;
        return;
    }
    // Taken out before loading, so a hook that asks for another scene during `LoadNow` stores a
    // fresh request, which stays for a later frame.
    const std::shared_ptr<SceneLoad> request = std::move(state.request);
    const std::string name = std::move(state.requested);
    Guarded(nullptr, [&] { LoadNow(name); });
    request->progress = 1;
    request->done = true;
}

// The active scene is first in the list, so its objects begin to go while persistent objects and
// templates are still there.
void Scenes::UnloadAll() { Empty({&Active(), &Persistent(), &Templates()}); }

bool detail::VisitScenes(Inactive inactive, ComponentVisitor visit) {
    return FirstObject(inactive, [&](SceneObject& object) { return VisitOwn(object, visit); });
}

SceneObject* FindObject(std::string_view path, Inactive inactive) {
    // The leading slash makes matches start at a whole name: `Arm/Hand` becomes `/Arm/Hand`, which
    // fits the end of `/Body/Arm/Hand` but not of `/Body/LeftArm/Hand`. A path given with a slash
    // must equal the object's whole path.
    const std::string tail = (path.starts_with('/') ? "" : "/") + std::string(path);
    return FirstObject(inactive, [&](SceneObject& object) {
        // A quick test on the last name, so `Path` is asked only of objects that could match.
        if (!tail.ends_with(object.Name())) return false;
        return path.starts_with('/') ? object.Path() == tail : object.Path().ends_with(tail);
    });
}

SceneObject* FindObjectWithTag(std::string_view tag) {
    return FirstObject(Inactive::Skip, [&](SceneObject& object) { return object.HasTag(tag); });
}

}  // namespace engine
