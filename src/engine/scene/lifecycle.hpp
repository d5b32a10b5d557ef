#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/scene.hpp"

namespace engine {

/// Keeps every component's hooks in step with the state of its object. Internal to the scene and the loader.
///
/// Hooks may change anything, so each step first sets flags and then calls `Sync` on the components concerned, which
/// compares what a component has been told with what is true now. Memory is freed only in `EndFrame`.
class Lifecycle {
public:
    static Lifecycle& Get() { return RunState<Lifecycle>::Get(); }

    /// While one exists the game is not playing. New root objects go into `scene`, if that is given.
    class Loading {
    public:
        explicit Loading(Scene* scene);
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;
        ~Loading();

    private:
        Scene* outerScene;
    };
    bool IsLoading() const { return loadDepth > 0; }
    Scene* LoadingScene() const { return loadingScene; }

    /// A dormant object and all below it get no hook until `Wake`.
    SceneObject& CreateObject(std::string name, SceneObject* parent, bool dormant);
    /// Attaches a component that gets no hook until `MarkLoaded` or `Validate`.
    static Component& CreateComponent(SceneObject& object, const TypeInfo& type);
    static void MarkLoaded(Component& component) { component.life.loaded = true; }
    /// Marks the components of these trees as loaded and runs their `OnValidate`.
    void Validate(std::vector<SceneObject*> roots);
    void Wake(SceneObject& object);
    void Wake(Scene& scene);

    /// Call after a change to an object's own flags or to its parent.
    void Refresh(SceneObject& object);
    void Sync(Component& component);
    void MoveToScene(SceneObject& root, Scene& scene);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Completes the destructions that were asked for and frees what has ended. No hook may be running.
    void EndFrame();

    void RunPendingStarts();
    void RunHook(Hook hook);
    /// Calls every active, enabled component of the running scenes.
    void Broadcast(FunctionRef<void(Component&)> call);
    /// Calls the created components of an object, or of its whole tree.
    static void Notify(SceneObject& object, void (Component::*hook)());
    static void NotifyTree(SceneObject& root, void (Component::*hook)());

private:
    /// The components with one per-frame hook, in the order they run. One that stops running leaves lazily.
    struct HookList {
        std::vector<Component*> members;
        std::vector<Component*> joining;
        /// Where the members lie that were idle at their visit in the pass under way.
        std::vector<std::size_t> idle;
    };
    static constexpr unsigned listCount = static_cast<unsigned>(Hook::Panel) + 1;

    struct Visit {
        int order;
        std::size_t position;
        Component* component;
    };
    enum class Order { Tree, Execution };

    static bool RunsBefore(const Component* a, const Component* b);
    /// Asks for what working out the object's place in the world reads.
    static void AskAheadForPlace(const SceneObject& object);
    template <void (Component::*hook)()>
    void RunList(Hook which);

    void UpdateFlags(SceneObject& object);
    void UpdateRunning(Component& component);
    void Collect(SceneObject& root);
    /// Calls `visit` on what was collected since `first`, and forgets it.
    void Drain(std::size_t first, Order order, FunctionRef<void(Component&)> visit);

    void Disable(SceneObject& object);
    void CallDestroyHook(Component& component);
    void CallDestroyHooks(SceneObject& object);
    void Bury(SceneObject& object);
    static void RetireTree(SceneObject& object);
    static void Retire(Component& component);
    void FreeBuried();

    std::array<HookList, listCount> lists;
    std::vector<Component*> pendingStarts, starting;
    /// A stack, since a hook that is being visited may begin a visit of its own.
    std::vector<Visit> visits;

    std::vector<SceneObject*> doomedObjects, endingObjects;
    std::vector<Component*> doomedComponents;
    std::vector<std::unique_ptr<Object>> buried;

    int loadDepth = 0;
    Scene* loadingScene = nullptr;
};

}  // namespace engine
