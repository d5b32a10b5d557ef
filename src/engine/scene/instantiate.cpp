/*
 * Copies an object with its tree and then wakes the copy. `CopyStructure` builds the objects and
 * components and records each pair in `remap`; a second pass copies the component fields, turning
 * references within the original into references within the copy. The copy stays dormant until
 * `Wake`, so `OnCreate` and what follows it meet a finished tree.
 */
#include <algorithm>

#include "engine/scene/lifecycle.hpp"

namespace engine {
namespace {

/// Copies a tree in two passes, so that a field can refer to any part of the copy.
class TreeCopier {
public:
    /// The copy is left dormant.
    SceneObject& Copy(const SceneObject& original, SceneObject* parent) {
        SceneObject& copy = Lifecycle::Get().CreateObject(original.Name(), parent, true);
        root = &copy;
        try {
            CopyStructure(original, copy);
            for (const auto& [from, to] : components) Reflected::Of(*to).CopyFrom(Reflected::Of(*from).address, remap);
        } catch (...) {
            DestroyImmediate(copy);
            throw;
        }
        // Marked only when the fields of all components are in place, since `Lifecycle` does not
        // create or enable a component that is not loaded.
        for (const auto& [from, to] : components) Lifecycle::MarkLoaded(*to);
        return copy;
    }

private:
    void CopyStructure(const SceneObject& from, SceneObject& to) {
        remap.Add(from, to);
        remap.Add(from.GetTransform(), to.GetTransform());
        to.SetTag(from.Tag());
        to.SetLayer(from.Layer());
        // An active original does not wake the copy here, as the dormant root keeps the whole tree
        // below it asleep.
        to.SetActive(from.ActiveSelf());
        to.isStatic = from.isStatic;
        to.hideFlags = from.hideFlags;
        Reflected::Of(to.GetTransform()).CopyFrom(&from.GetTransform(), remap);

        for (const Component* component : from.Components()) {
            Component& copy = Lifecycle::CreateComponent(to, component->GetType());
            copy.hideFlags = component->hideFlags;
            remap.Add(*component, copy);
            components.emplace_back(component, &copy);
        }
        for (const SceneObject* child : from.Children()) {
            // The copy may have been put inside its own original.
            if (child != root) CopyStructure(*child, SceneObject::Create(child->Name(), &to));
        }
    }

    const SceneObject* root = nullptr;
    Remap remap;
    std::vector<std::pair<const Component*, Component*>> components;
};

}  // namespace

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = TreeCopier().Copy(original, parent);
    Lifecycle::Get().Wake(copy);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, SceneObject* parent) {
    SceneObject& copy = TreeCopier().Copy(original, parent);
    // Placed before waking, so that `OnCreate` and `OnEnable` already see the final position.
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    Lifecycle::Get().Wake(copy);
    return copy;
}

Component& detail::Counterpart(const Component& original, SceneObject& copy) {
    // Counted among those of its class, since the copy's hooks may have added or removed others.
    const auto sameClass = [&](const Component* other) { return &other->GetType() == &original.GetType(); };
    const std::vector<Component*>& originals = original.GetObject().Components();
    // For the third component of its class `earlier` is 2: two of that class in the copy are
    // passed over and the next one is returned. Other classes do not count, as `&&` then skips the
    // decrement.
    auto earlier = std::count_if(originals.begin(), std::ranges::find(originals, &original), sameClass);
    for (Component* component : copy.Components()) {
        if (sameClass(component) && earlier-- == 0) return *component;
    }
    throw EmptyReferenceError("The copy of " + original.Path() + " destroyed itself");
}

}  // namespace engine
