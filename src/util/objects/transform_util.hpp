#pragma once

#include "util/prelude.hpp"

namespace kelbot::TransformUtil {

/// Replaces the list with the parent's children; for a root, with the roots of its scene.
void GetSiblings(Transform* transform, std::vector<Ref<Transform>>& siblings, bool includeSelf = true,
                 bool includeInactive = false);

/// Local position, rotation and scale.
void SetLocalPRS(Transform& transform, Vector3 localPosition, Quaternion localRotation, Vector3 localScale);
void ResetLocalPRS(Transform& transform);

}  // namespace kelbot::TransformUtil
