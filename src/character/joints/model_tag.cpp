/*
 * Finds a tagged point in a model by walking the tags under its root.
 */
#include "character/joints/model_tag.hpp"

namespace kelbot {

ENGINE_ENUM(ModelTagRoot::TagRootType, Zangai);
ENGINE_ENUM(ModelTagRoot::TagZangaiType, OnDeath_Effect_Explobe_SpawnPoint);
ENGINE_TYPE(ModelTagRoot, Component) { type.FIELD(tagRootType); }
ENGINE_TYPE(ModelTag, Component) { type.FIELD(tagType); }

Transform* ModelTagRoot::GetTagged(TagZangaiType tagType) const {
    for (const ModelTag* tag : GetComponentsInChildren<ModelTag>(Inactive::Include)) {
        // Tags store a plain number, so reordering the enum would change which points match.
        if (tag->tagType == static_cast<int>(tagType)) return &tag->GetTransform();
    }
    return nullptr;
}

}  // namespace kelbot
