/*
 * Keeps the object tree consistent and answers lookups in it, while Lifecycle decides which hooks
 * run and when objects die. An object sits in exactly one list, its parent's children or its
 * scene's roots, and Siblings() picks that list from `parent` and `scene`. Moves therefore leave
 * the old list before those fields change and join the new one after. Changes to activity, parent
 * or components end in a call to Lifecycle, which brings the derived state up to date.
 */
#include "engine/scene/scene_object.hpp"

#include <algorithm>

#include "engine/assets/project_settings.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/routine_scheduler.hpp"

namespace engine {
namespace {

// Holds a Ref across the wait, so if the object is destroyed sooner, Get() gives null and Destroy
// ignores it.
Routine DestroyLater(Ref<SceneObject> object, float delay) {
    co_await Seconds(delay);
    Destroy(object.Get());
}

}  // namespace

ENGINE_TYPE(SceneObject) {
    type.Property("name", &SceneObject::Name, &SceneObject::SetName)
        .Property("active", &SceneObject::ActiveSelf, &SceneObject::SetActive)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
        .OPERATION(SetActive);
}

// The real cast runs once per type index; later calls add the remembered distance to the address.
// If the wanted base lies 16 bytes into the component, 16 is stored and the next call returns
// address + 16. This holds only while one index stands for one concrete class.
void* detail::CastCache::Cast(Component* component, int typeIndex, void* (*cast)(Component*)) {
    constexpr int unknown = std::numeric_limits<int>::min();
    // A failed cast is remembered too, under a value of its own, since 0 is a valid offset.
    constexpr int unrelated = unknown + 1;
    char* const address = reinterpret_cast<char*>(component);

    if (typeIndex >= std::ssize(offsets)) offsets.resize(typeIndex + 1, unknown);
    int& offset = offsets[typeIndex];
    if (offset == unknown) {
        const auto* target = static_cast<char*>(cast(component));
        offset = target ? static_cast<int>(target - address) : unrelated;
    }
    return offset == unrelated ? nullptr : address + offset;
}

bool detail::VisitOwn(const SceneObject& object, ComponentVisitor visit) {
    return std::ranges::any_of(object.Components(), visit);
}

// An inactive object ends the descent under Skip, so its whole subtree goes unvisited.
bool detail::VisitDown(const SceneObject& object, Inactive inactive, ComponentVisitor visit) {
    if (inactive == Inactive::Skip && !object.ActiveInHierarchy()) return false;
    return VisitOwn(object, visit) || std::ranges::any_of(object.Children(), [&](SceneObject* child) {
               return VisitDown(*child, inactive, visit);
           });
}

bool detail::VisitUp(const SceneObject& object, ComponentVisitor visit) {
    return VisitOwn(object, visit) || (object.Parent() && VisitUp(*object.Parent(), visit));
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return Lifecycle::Get().CreateObject(std::move(name), parent, false);
}

// A dying child does not take itself out of `children`, so the loop can run over the list
// directly.
SceneObject::~SceneObject() {
    for (Component* component : components) delete component;
    for (SceneObject* child : children) delete child;
}

// Climbs to the root, as a child's own `scene` is null.
Scene& SceneObject::GetScene() const { return *Root().scene; }

std::string SceneObject::Path() const { return (parent ? parent->Path() : "") + "/" + name; }

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= Layers::Count) throw RangeError(Format("There is no layer {0}", newLayer));
    if (std::exchange(layer, newLayer) != newLayer) Lifecycle::Notify(*this, &Component::OnLayerChanged);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) Lifecycle::Get().Refresh(*this);
}

SceneObject& SceneObject::Root() const { return parent ? parent->Root() : GetObject(); }

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw RangeError(Format("{0} has no child {1}", Path(), index));
    return *children[index];
}

// For "A/B" it looks for "B" in each child named "A" in turn, so a first "A" without a "B" does
// not hide a second one that has it.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (SceneObject* found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (newParent == parent || fate == detail::Fate::Gone) return;
    if (newParent && newParent->fate == detail::Fate::Gone) throw ArgumentError("newParent", "It has been destroyed");
    // IsWithin also counts the object itself, so this rejects both self-parenting and cycles.
    if (newParent && newParent->IsWithin(*this)) throw ArgumentError("newParent", "An object cannot lie within itself");

    // The world pose and the scene are reached through the old parent, so they must be read before
    // it is replaced.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.WorldScale();
    Scene* const home = &GetScene();

    std::erase(Siblings(), this);
    SceneObject* const oldParent = std::exchange(parent, newParent);
    // Only a root carries a scene; one that becomes a root stays in the scene it was in.
    scene = parent ? nullptr : home;
    Siblings().push_back(this);

    if (keepWorldPose) transform.ShowPose(position, rotation, scale);
    // Without keepWorldPose the local numbers stay and the world pose shifts, so Pose is announced
    // as well.
    transform.Written(TransformChange::Parent | (keepWorldPose ? 0u : TransformChange::Pose));

    Lifecycle::Get().Refresh(*this);
    Lifecycle::NotifyTree(*this, &Component::OnParentChanged);
    for (SceneObject* changed : {oldParent, newParent}) {
        if (changed) Lifecycle::Notify(*changed, &Component::OnChildrenChanged);
    }
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The clamp uses the list without this object: with three siblings, index 5 becomes 2, the
    // last place, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), this);
    if (parent) Lifecycle::Notify(*parent, &Component::OnChildrenChanged);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = Lifecycle::CreateComponent(*this, type);
    Finish(component);
    return component;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    const auto found = std::ranges::find_if(components, [&](Component* each) { return each->GetType().IsA(type); });
    return found == components.end() ? nullptr : *found;
}

void SceneObject::Attach(Component* component, const TypeInfo& type, std::uint32_t overridden) {
    components.push_back(component);
    // The object's mask unites those of its components, so one test can rule out a hook for all of
    // them.
    hooks |= overridden;
    component->sceneObject = this;
    component->typeInfo = &type;
    component->life.hooks = overridden;
    component->life.order = ExecutionOrderSettings::Get().OrderOf(type);
}

void SceneObject::Finish(Component& component) {
    Lifecycle::MarkLoaded(component);
    Lifecycle::Get().Sync(component);
}

// A root must have its `scene` set before this is called.
std::vector<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : scene->roots; }

void Destroy(SceneObject* object) {
    if (object) Lifecycle::Get().Doom(*object);
}

void Destroy(Component* component) {
    if (component) Lifecycle::Get().Doom(*component);
}

void Destroy(SceneObject& object, float delay) {
    // Written as a negation so that NaN, like zero or a negative delay, destroys without waiting.
    if (!(delay > 0)) return Destroy(object);
    RoutineScheduler::Get().Start(DestroyLater(&object, delay), nullptr, true);
}

void DestroyImmediate(SceneObject& object) { Lifecycle::Get().DestroyNow(object); }

void DestroyImmediate(Component& component) { Lifecycle::Get().DestroyNow(component); }

}  // namespace engine
