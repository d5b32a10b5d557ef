/*
 * Lists the transforms that share a parent or a scene's top level, and sets local placement in one
 * call. The list is filled from one span of candidates, wherever they came from, so the same
 * filters apply to children and roots.
 */
#include "util/objects/transform_util.hpp"

namespace kelbot::TransformUtil {

void GetSiblings(Transform* transform, std::vector<Ref<Transform>>& siblings, bool includeSelf, bool includeInactive) {
    if (!transform) throw ArgumentNullError("transform");
    SceneObject* const self = &transform->GetObject();
    const Scene& scene = self->GetScene();

    // An object with neither a parent nor a loaded scene is its own only candidate, so without
    // includeSelf the list ends up empty.
    std::span<SceneObject* const> candidates(&self, 1);
    if (self->Parent()) {
        candidates = self->Parent()->Children();
    } else if (scene.valid && scene.loaded) {
        candidates = scene.Roots();
    }

    // Cleared only after the null check, so a call that throws leaves the caller's list as it was.
    siblings.clear();
    for (const SceneObject* candidate : candidates) {
        if ((includeSelf || candidate != self) && (includeInactive || candidate->ActiveInHierarchy())) {
            siblings.push_back(&candidate->GetTransform());
        }
    }
}

void SetLocalPRS(Transform& transform, Vector3 localPosition, Quaternion localRotation, Vector3 localScale) {
    transform.SetLocalPosition(localPosition);
    transform.SetLocalRotation(localRotation);
    transform.SetLocalScale(localScale);
}

void ResetLocalPRS(Transform& transform) { SetLocalPRS(transform, Vector3::Zero, Quaternion::Identity, Vector3::One); }

}  // namespace kelbot::TransformUtil
