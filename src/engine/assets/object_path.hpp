#pragma once

#include <string_view>

#include "engine/scene/scene.hpp"

namespace engine {

/// The object at `path`, which is looked for below `from` and then below each of its ancestors. A path need only be
/// the tail of the real one; the shallowest match wins. "." is `from`, ".." a parent, and a leading "/" is
/// `fileRoot`, or the scene when that is null. Fails at `where`.
SceneObject& ResolveObject(std::string_view path, SceneObject& from, SceneObject* fileRoot, const Node& where);

/// The same search among the descendants of `scope` alone, or in the whole of `scene` when that is null.
SceneObject& ResolveDescendant(std::string_view path, SceneObject* scope, const Scene& scene, const Node& where);

/// The component that "Type" or "Type[1]" names. Fails at `where`.
Component& ResolveComponent(std::string_view selector, SceneObject& object, const Node& where);

/// Reads the fields of a component on `holder`, whose references are paths from there.
class PathContext : public LoadContext {
public:
    PathContext(SceneObject& holder, SceneObject* fileRoot) : holder(holder), fileRoot(fileRoot) {}

    Object& Resolve(const Node& path, FunctionRef<bool(Object&)> fits, std::string_view wanted) override;

private:
    SceneObject& holder;
    SceneObject* fileRoot;
};

}  // namespace engine
