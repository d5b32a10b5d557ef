#pragma once

#include "util/prelude.hpp"

/// Component lookups that allocate nothing. Each takes an object or anything on one. `T` is a class, a base or an
/// interface; a list holds `T*` or `Ref<T>`. Children are searched depth first, after the object itself.
namespace kelbot::ComponentUtil {

/// The object that a lookup starts from.
class Subject {
public:
    template <class Holder>
        requires requires(const Holder& holder) { holder.GetObject(); }
    Subject(const Holder& holder) : object(holder.GetObject()) {}

    SceneObject& operator*() const { return object; }
    SceneObject* operator->() const { return &object; }

private:
    SceneObject& object;
};

inline constexpr unsigned AnyDepth = std::numeric_limits<unsigned>::max();

namespace detail {

template <class Item>
using Pointee = std::remove_reference_t<decltype(*std::declval<Item>())>;

struct Search {
    unsigned depthMin = 0;
    unsigned depthMax = AnyDepth;
    bool includeInactive = true;
};

/// Visits components until `visit` returns true, and says whether it did.
bool Visit(const SceneObject& object, const Search& search, FunctionRef<bool(Component*)> visit, unsigned depth = 0);

template <class Item, class Condition>
void Append(const SceneObject& object, const Search& search, std::vector<Item>& results, const Condition& condition) {
    Visit(object, search, [&](Component* component) {
        auto* const found = engine::detail::ComponentCast<Pointee<Item>>(component);
        if (found && condition(*found)) results.push_back(found);
        return false;
    });
}

inline constexpr auto Always = [](const auto&) { return true; };

template <class T, class Lookup>
bool FillIfEmpty(Ref<T>& saveAs, Lookup lookup) {
    if (saveAs) return false;
    saveAs = lookup();
    return true;
}

}  // namespace detail

template <class T>
T* GetComponentNoAlloc(Subject object) {
    return object->GetComponent<T>();
}
inline Component* GetComponentNoAlloc(Subject object, const TypeInfo& type) { return object->GetComponent(type); }

/// Inactive objects are searched too.
template <class T>
T* GetComponentInChildrenNoAlloc(Subject object) {
    return object->GetComponentInChildren<T>(Inactive::Include);
}
Component* GetComponentInChildrenNoAlloc(Subject object, const TypeInfo& type);

template <class T>
T* GetComponentInParentNoAlloc(Subject object) {
    return object->GetComponentInParent<T>();
}

/// Unless `additive`, the list is emptied first.
template <class Item>
void GetComponentsNoAlloc(Subject object, std::vector<Item>& results, bool additive = false) {
    if (!additive) results.clear();
    detail::Append(*object, {.depthMax = 0}, results, detail::Always);
}

template <class Item, class Condition>
void GetComponentsInChildrenConditionalNoAlloc(Subject object, std::vector<Item>& results, const Condition& condition,
                                               bool includeInactive = false, bool additive = false) {
    if (!additive) results.clear();
    detail::Append(*object, {.includeInactive = includeInactive}, results, condition);
}

template <class Item>
void GetComponentsInChildrenNoAlloc(Subject object, std::vector<Item>& results, bool includeInactive = false,
                                    bool additive = false) {
    GetComponentsInChildrenConditionalNoAlloc(object, results, detail::Always, includeInactive, additive);
}

/// The object itself has depth 0, so a minimum of 1 means "any descendant".
template <class T>
T* GetComponentInChildrenDelthLimited(Subject object, unsigned relativeDepthMin = 0,
                                      unsigned relativeDepthMax = AnyDepth) {
    T* found = nullptr;
    detail::Visit(*object, {relativeDepthMin, relativeDepthMax}, engine::detail::TakeFirst(found));
    return found;
}

/// Always appends.
template <class Item>
void GetComponentsInChildrenDelthLimited(Subject object, std::vector<Item>& components, unsigned relativeDepthMin = 0,
                                         unsigned relativeDepthMax = AnyDepth) {
    detail::Append(*object, {relativeDepthMin, relativeDepthMax}, components, detail::Always);
}

template <class T>
T* GetOrAddComponent(Subject object) {
    T* const found = object->GetComponent<T>();
    return found ? found : &object->AddComponent<T>();
}

// The "Safe" lookups fill a reference only while it is empty. They say whether they looked, not whether they found.

template <class T>
bool SafeGetComponent(Subject object, Ref<T>& saveAs) {
    return detail::FillIfEmpty(saveAs, [&] { return GetComponentNoAlloc<T>(object); });
}

template <class T>
bool SafeGetComponentInChildren(Subject object, Ref<T>& saveAs) {
    return detail::FillIfEmpty(saveAs, [&] { return GetComponentInChildrenNoAlloc<T>(object); });
}

template <class T>
bool SafeGetComponentInParent(Subject object, Ref<T>& saveAs) {
    return detail::FillIfEmpty(saveAs, [&] { return GetComponentInParentNoAlloc<T>(object); });
}

/// Name `T` when the class to add is not that of the field.
template <class T = void, class TField>
bool SafeGetOrAddComponent(Subject object, Ref<TField>& saveAs) {
    return detail::FillIfEmpty(saveAs, [&] {
        using Added = std::conditional_t<std::is_void_v<T>, TField, T>;
        auto* const field = dynamic_cast<TField*>(GetOrAddComponent<Added>(object));
        if (!field) throw CastError(TypeOf<Added>().name + " is no " + TypeOf<TField>().name);
        return field;
    });
}

template <class T>
void SafeDestroy(Ref<T>& reference) {
    if (reference) Destroy(*std::exchange(reference, nullptr));
}

/// A template is destroyed only with `allowDestroyingAssets`.
template <class T>
void SafeDestroyImmediate(Ref<T>& reference, bool allowDestroyingAssets = false) {
    if (!reference) return;
    T& target = *std::exchange(reference, nullptr);
    if (allowDestroyingAssets || target.GetObject().GetScene().valid) {
        DestroyImmediate(target);
    } else {
        Log::Error("Destroying a template is not allowed.", &target);
    }
}

}  // namespace kelbot::ComponentUtil
