/*
 * Searches an object and its descendants depth first, stopping at the first hit.
 */
#include "util/objects/component_util.hpp"

namespace kelbot::ComponentUtil {

bool detail::Visit(const SceneObject& object, const Search& search, FunctionRef<bool(Component*)> visit,
                   unsigned depth) {
    // This skips the whole subtree, which loses nothing, as children of an inactive object are
    // inactive in the hierarchy too.
    if (!search.includeInactive && !object.ActiveInHierarchy()) return false;
    // Objects above the minimum depth are not visited, but their children still are searched.
    // Limits of 1 and 1 visit just the direct children.
    if (depth >= search.depthMin && engine::detail::VisitOwn(object, visit)) return true;
    if (depth >= search.depthMax) return false;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (Visit(object.Child(i), search, visit, depth + 1)) return true;
    }
    return false;
}

Component* GetComponentInChildrenNoAlloc(Subject object, const TypeInfo& type) {
    if (Component* own = object->GetComponent(type)) return own;
    for (const SceneObject* child : object->Children()) {
        if (Component* found = GetComponentInChildrenNoAlloc(*child, type)) return found;
    }
    return nullptr;
}

}  // namespace kelbot::ComponentUtil
