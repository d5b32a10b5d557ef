#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layers.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

class Component;
class Scene;
class SceneObject;

enum class Inactive { Skip, Include };

namespace detail {
enum class Fate : std::uint8_t { Alive, Doomed, Ending, Gone };

/// Remembers, for one wanted type, where it lies in each class of component, so that a lookup is no `dynamic_cast`.
class CastCache {
public:
    void* Cast(Component* component, int typeIndex, void* (*cast)(Component*));

private:
    std::vector<int> offsets;
};

template <class T>
T* ComponentCast(Component* component);

/// Visits components until `visit` returns true, and says whether it did.
using ComponentVisitor = FunctionRef<bool(Component*)>;
bool VisitOwn(const SceneObject& object, ComponentVisitor visit);
bool VisitDown(const SceneObject& object, Inactive inactive, ComponentVisitor visit);
bool VisitUp(const SceneObject& object, ComponentVisitor visit);

template <class T>
auto TakeFirst(T*& found) {
    return [&found](Component* component) { return (found = ComponentCast<T>(component)) != nullptr; };
}

/// `List` is a vector of `T*` or of `Ref<T>`; it is emptied first.
template <class T, class List>
auto TakeAll(List& results) {
    results.clear();
    return [&results](Component* component) {
        if (T* found = ComponentCast<T>(component)) results.push_back(found);
        return false;
    };
}

Component& Counterpart(const Component& original, SceneObject& copy);
}  // namespace detail

/// The lookups that objects and components share. `T` is a class, a base or an interface. Components come in the
/// order attached, disabled ones too; children come depth first, after the object itself. The forms that take a
/// list (of `T*` or `Ref<T>`) replace its contents and need not allocate.
template <class Holder>
class ComponentLookups {
public:
    template <class T>
    T* GetComponent() const {
        T* found = nullptr;
        detail::VisitOwn(Subject(), detail::TakeFirst(found));
        return found;
    }
    /// Throws when there is none.
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (!found) throw EmptyReferenceError(Subject().Path() + " has no " + TypeOf<T>().name);
        return *found;
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        detail::VisitDown(Subject(), inactive, detail::TakeFirst(found));
        return found;
    }
    /// Begins with the object itself; inactive objects count.
    template <class T>
    T* GetComponentInParent() const {
        T* found = nullptr;
        detail::VisitUp(Subject(), detail::TakeFirst(found));
        return found;
    }

    template <class T, class Item>
    void GetComponents(std::vector<Item>& results) const {
        detail::VisitOwn(Subject(), detail::TakeAll<T>(results));
    }
    template <class T, class Item>
    void GetComponentsInChildren(std::vector<Item>& results, Inactive inactive = Inactive::Skip) const {
        detail::VisitDown(Subject(), inactive, detail::TakeAll<T>(results));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> results;
        GetComponents<T>(results);
        return results;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> results;
        GetComponentsInChildren<T>(results, inactive);
        return results;
    }

private:
    decltype(auto) Subject() const { return static_cast<const Holder*>(this)->GetObject(); }
};

/// A named node of a scene's tree, with a transform and components. The scene owns it. Its memory outlasts its
/// destruction until the end of the frame, so a pointer is good for the current call; keep a `Ref` for longer.
class SceneObject final : public Object, public ComponentLookups<SceneObject> {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new empty object, under `parent` or as a root of the active scene.
    static SceneObject& Create(std::string name = "New Object", SceneObject* parent = nullptr);

    SceneObject& GetObject() const { return transform.GetObject(); }
    Transform& GetTransform() const { return transform; }
    Scene& GetScene() const;
    /// "/Root/Child/Name".
    std::string Path() const override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the hooks of everything it switches inside the call.
    void SetActive(bool active);
    /// Active in a running scene: not a template, not still being loaded, not being torn down.
    bool IsAwake() const { return awake; }
    /// `Destroy` was called on it or on an ancestor.
    bool IsBeingDestroyed() const { return dying; }

    SceneObject* Parent() const { return parent; }
    SceneObject& Root() const;
    /// Copy the list before a loop that adds, moves or immediately destroys children.
    const std::vector<SceneObject*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const;
    /// By name, or by a path of names; null when there is none.
    SceneObject* FindChild(std::string_view path) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Null makes it a root of the scene it is in.
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// Clamped, so a large index makes it the last.
    void SetSiblingIndex(int index);

    const std::vector<Component*>& Components() const { return components; }
    /// Whether any of its components overrides one of these hooks (`HookBit`).
    bool HasHooks(std::uint32_t bits) const { return (hooks & bits) != 0; }
    /// On an active object `OnCreate` and `OnEnable` run inside the call, and `OnStart` later.
    template <class T>
    T& AddComponent();
    Component& AddComponent(const TypeInfo& type);

    using ComponentLookups::GetComponent;
    /// The first component of that described class or of a subclass, or null.
    Component* GetComponent(const TypeInfo& type) const;

    /// Authoring mark; the engine only stores it.
    bool isStatic = false;

private:
    friend class Lifecycle;
    friend class Transform;

    explicit SceneObject(std::string name) : name(std::move(name)) {}
    ~SceneObject() override;

    void Attach(Component* component, const TypeInfo& type, std::uint32_t overridden);
    void Finish(Component& component);
    std::vector<SceneObject*>& Siblings() const;

    // The passes over many objects read these together: the hooks and the layer fill out the base's last line.
    std::uint32_t hooks = 0;
    int layer = 0;
    SceneObject* parent = nullptr;
    mutable Transform transform{*this};
    std::string name;
    std::string tag = "Untagged";
    /// Only a root's is set.
    Scene* scene = nullptr;
    std::vector<SceneObject*> children;
    std::vector<Component*> components;

    bool activeSelf = true;
    /// Held back, with all below it, until it is complete.
    bool dormant = false;
    detail::Fate fate = detail::Fate::Alive;
    // These three follow from the three above, the ancestors' included.
    bool activeInHierarchy = true;
    bool awake = false;
    bool dying = false;
};

/// Copies a template or a live object with its descendants, keeping its name and its local placement. References
/// inside the tree point into the copy. The copy's `OnCreate` and `OnEnable` run inside the call.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// The same, at a place in the world.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);

/// Completes at the end of the frame; until then it gets no hook but `OnDisable` and `OnDestroy`. Null is ignored.
void Destroy(SceneObject* object);
void Destroy(Component* component);
inline void Destroy(SceneObject& object) { Destroy(&object); }
inline void Destroy(Component& component) { Destroy(&component); }
/// After scaled seconds, during which it runs as usual.
void Destroy(SceneObject& object, float delay);
/// Runs the hooks and empties the references inside the call.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

}  // namespace engine
