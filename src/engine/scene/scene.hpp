#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// A list of root objects. Besides the active scene there is one for persistent objects, and an invalid one that
/// holds the templates.
class Scene final : public Object {
public:
    const std::vector<SceneObject*>& Roots() const { return roots; }
    int Handle() const { return static_cast<int>(InstanceId()); }

    std::string name;
    /// Its resource path; empty when it comes from no file.
    std::string path;
    /// Its position among the scene files by path; -1 when it comes from no file.
    int buildIndex = -1;
    bool valid = true;
    /// Only the objects of a loaded scene run.
    bool loaded = false;

private:
    friend class Lifecycle;
    friend class SceneObject;

    std::vector<SceneObject*> roots;
};

/// A scene change that takes a few frames.
struct SceneLoad {
    /// Rests at 0.9 while activation is held back.
    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// The scenes of a run. A scene is named by its file's base name or by its resource path.
class Scenes {
public:
    /// Where new objects go.
    static Scene& Active();
    static Scene& Persistent();
    static Scene& Templates();

    static bool Exists(std::string_view name);
    /// Replaces the active scene at the start of the next frame. The last request wins. A scene that is missing or
    /// broken is logged, and the active one stays.
    static void Load(std::string name);
    /// The same, after at least one whole frame and once the result allows it.
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string name);
    /// Replaces the active scene inside the call, and throws if it cannot. Only between frames.
    static void LoadNow(std::string_view name);
    /// True while the hooks of a scene that is going away run.
    static bool IsUnloading();

    /// Makes it a root that survives scene changes.
    static void MakePersistent(SceneObject& object);

    /// Raised after a new scene's `OnCreate` and `OnEnable` hooks.
    static Event<Scene&>& OnLoaded();

private:
    friend class Runtime;

    static bool ChangePending();
    static void ApplyPendingChange();
    static void UnloadAll();
};

namespace detail {
bool VisitScenes(Inactive inactive, ComponentVisitor visit);
}

/// The first `T` among the persistent objects and then the active scene, in tree order, that is not being destroyed.
template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    T* found = nullptr;
    detail::VisitScenes(inactive, detail::TakeFirst(found));
    return found;
}

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<T*> results;
    detail::VisitScenes(inactive, detail::TakeAll<T>(results));
    return results;
}

/// The first object, in the same order, whose name or the tail of whose path is `path`; or null.
SceneObject* FindObject(std::string_view path, Inactive inactive = Inactive::Skip);
/// The first active object with that tag, or null.
SceneObject* FindObjectWithTag(std::string_view tag);

}  // namespace engine
