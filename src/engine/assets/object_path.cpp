/*
 * Turns textual references into objects and components of a scene or template. `ResolveObject`
 * picks the place to begin from the form of the path and leaves the search to `ResolveDescendant`
 * or `FindShallowest`; `ResolveComponent` then picks a component by type and index. The two
 * `Resolve` overrides join these steps for a field being read: they split the text at its colon,
 * find the object, and let `PickPart` choose the part of it that fits. A path that cannot be
 * resolved fails at the node it was written in.
 */
#include "engine/assets/object_path.hpp"

#include <fmt/core.h>

#include "engine/assets/resources.hpp"
#include "engine/assets/scene_builder.hpp"

namespace engine {
namespace {

using Objects = std::vector<SceneObject*>;

/// Searches level by level, beginning with the objects in `level`.
SceneObject* FindShallowest(std::string_view path, Objects level, const Node& where) {
    // For "Arm/Hand" just "Arm" is searched for by level; "Hand" must then be found from that
    // object by `FindChild`. An "Arm" without a "Hand" is no match, and the search goes on.
    const std::size_t slash = path.find('/');
    while (!level.empty()) {
        SceneObject* found = nullptr;
        Objects next;
        for (SceneObject* object : level) {
            next.insert(next.end(), object->Children().begin(), object->Children().end());
            if (object->Name() != path.substr(0, slash)) continue;
            SceneObject* match = slash == path.npos ? object : object->FindChild(path.substr(slash + 1));
            // Two matches on one level are ambiguous and fail, so the whole level is examined
            // before returning. A match on a deeper level is never weighed against a shallower
            // one.
            if (match && found) where.Fail(fmt::format("'{}' could be {} or {}", path, found->Path(), match->Path()));
            if (match) found = match;
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

void CollectNames(const Objects& objects, std::vector<std::string>& names) {
    for (const SceneObject* object : objects) {
        names.push_back(object->Name());
        CollectNames(object->Children(), names);
    }
}

// Gathers the names of the whole searched tree, not just its top level, for the error to draw on.
[[noreturn]] void FailUnknownObject(std::string_view path, const Objects& searched, const Node& where) {
    std::vector<std::string> names;
    CollectNames(searched, names);
    where.FailUnknown("object", path, names);
}

/// Splits "Path:Type" at its colon. A type's own name may hold more of them.
std::pair<std::string_view, std::string_view> SplitSelector(std::string_view text) {
    // The first colon counts: "Arm/Gun:game::Gun" gives "Arm/Gun" and "game::Gun". Without a colon
    // the second part is empty, which `PickPart` takes as no selector.
    const std::size_t colon = text.find(':');
    return {text.substr(0, colon), colon == text.npos ? "" : text.substr(colon + 1)};
}

Object& PickPart(SceneObject& object, const Node& path, FunctionRef<bool(Object&)> fits, std::string_view wanted) {
    // A named component must itself fit; there is no falling back to another part of the object.
    if (const std::string_view selector = SplitSelector(path.Text()).second; !selector.empty()) {
        if (Component& component = ResolveComponent(selector, object, path); fits(component)) return component;
        path.Fail(fmt::format("'{}' is no {}", path.Text(), wanted));
    }
    // Without a selector the order decides: the object itself, then its transform, then the first
    // fitting component in the object's own order.
    if (fits(object)) return object;
    if (fits(object.GetTransform())) return object.GetTransform();
    for (Component* component : object.Components()) {
        if (fits(*component)) return *component;
    }
    path.Fail(fmt::format("{} has no {}", object.Path(), wanted));
}

}  // namespace

SceneObject& ResolveDescendant(std::string_view path, SceneObject* scope, const Scene& scene, const Node& where) {
    if (scope && (path.empty() || path == ".")) return *scope;
    // With a scope, the search begins at its children, so the scope's own name is never matched;
    // without one, the scene's roots can match too.
    const Objects& level = scope ? scope->Children() : scene.Roots();
    SceneObject* found = FindShallowest(path, level, where);
    if (!found) FailUnknownObject(path, level, where);
    return *found;
}

SceneObject& ResolveObject(std::string_view path, SceneObject& from, SceneObject* fileRoot, const Node& where) {
    const Scene& scene = from.GetScene();
    if (path.starts_with('/')) return ResolveDescendant(path.substr(1), fileRoot, scene, where);
    if (path.empty() || path == ".") return from;
    if (path.starts_with("./")) return ResolveDescendant(path.substr(2), &from, scene, where);

    if (path == ".." || path.starts_with("../")) {
        // Drops "../", or the whole of a bare "..", for which `min` keeps the offset within the
        // text. "../../Lamp" from Gun in Hand in Arm recurses from Hand with "../Lamp" and ends by
        // searching for "Lamp" below Arm.
        const std::string_view rest = path.substr(std::min<std::size_t>(3, path.size()));
        if (!from.Parent() && !scene.valid) where.Fail("'..' leads out of the template");
        if (from.Parent() && rest.starts_with("..")) return ResolveObject(rest, *from.Parent(), fileRoot, where);
        // An empty rest gives the parent itself. From a root of a running scene the parent is
        // null, so "../Lamp" is looked for from the scene's roots.
        return ResolveDescendant(rest, from.Parent(), scene, where);
    }

    // The nearest scope with a match wins, however deep the match lies in it. Siblings are reached
    // through the parent's children.
    for (SceneObject* scope = &from; scope; scope = scope->Parent()) {
        if (SceneObject* found = FindShallowest(path, scope->Children(), where)) return *found;
    }
    // The other roots of a template's scene are unrelated templates.
    const Objects roots = scene.valid ? scene.Roots() : Objects{&from.Root()};
    // The loop above covers children alone, so this last search is what lets a path name a root.
    SceneObject* found = FindShallowest(path, roots, where);
    if (!found) FailUnknownObject(path, roots, where);
    return *found;
}

Component& ResolveComponent(std::string_view selector, SceneObject& object, const Node& where) {
    std::string_view name = selector;
    int earlier = 0;
    // "Collider[1]" gives the name "Collider" and the index "1", so one earlier match is skipped.
    // Wrapping the index in a node placed at `where` makes a malformed number report that place.
    if (const std::size_t bracket = selector.find('['); bracket != selector.npos && selector.ends_with(']')) {
        name = selector.substr(0, bracket);
        const std::string_view index = selector.substr(bracket + 1, selector.size() - bracket - 2);
        earlier = Node::Plain(std::string(index)).PlaceAt(where).AsInt();
    }

    const TypeInfo* type = TypeInfo::Find(name);
    for (Component* component : object.Components()) {
        // The count goes down only for components of the type, since `&&` stops before the
        // decrement for others. A negative index never meets 0 and ends in the failure below.
        if (type && component->GetType().IsA(*type) && earlier-- == 0) return *component;
    }
    std::vector<std::string> names;
    for (const Component* component : object.Components()) names.push_back(component->GetType().name);
    where.FailUnknown("component of " + object.Path(), selector, names);
}

Object& LoadContext::Resolve(const Node& path, FunctionRef<bool(Object&)> fits, std::string_view wanted) {
    const std::string_view name = SplitSelector(path.Text()).first;
    // With no object to begin from, the part before the colon can only be a template's path, and
    // the pick is made on that template's root.
    SceneObject* root = Resources::LoadTemplate(name);
    if (!root) path.FailUnknown("template", name, Resources::List("", templateSuffix));
    return PickPart(*root, path, fits, wanted);
}

Object& PathContext::Resolve(const Node& path, FunctionRef<bool(Object&)> fits, std::string_view wanted) {
    // The "asset" tag is what tells a template's path from an object's path, as both are plain
    // text.
    if (path.tag == "asset") return LoadContext::Resolve(path, fits, wanted);
    return PickPart(ResolveObject(SplitSelector(path.Text()).first, holder, fileRoot, path), path, fits, wanted);
}

}  // namespace engine
