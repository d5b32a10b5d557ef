#pragma once

#include "util/prelude.hpp"

/// Paths of scene objects, such as "/A/B/C".
namespace kelbot::HierarchyPathUtil {

inline std::string GetFullPath(const SceneObject& object) { return object.Path(); }
inline std::string GetFullPath(const Component& component) { return component.GetObject().Path(); }

/// Empty for a root.
std::string GetParentPath(std::string_view path);
/// Cuts at the first "/", unless the path begins with it.
void SplitRootAndOther(std::string path, std::string& root, std::string& other);
/// Follows a relative path, in which ".." goes up. Empty when that fails, and for any base with a dot in it.
std::string Combine(const std::string& baseAbsolutePath, const std::string& relativePath);

}  // namespace kelbot::HierarchyPathUtil
