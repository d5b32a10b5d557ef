#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// The root of a model that has tagged points.
class ModelTagRoot : public Component {
public:
    enum class TagRootType { Zangai };
    enum class TagZangaiType { OnDeath_Effect_Explobe_SpawnPoint };

    static void Describe(Type<ModelTagRoot>& type);

    /// The first such point on or under this object, active or not; null when there is none.
    Transform* GetTagged(TagZangaiType tagType) const;

    TagRootType tagRootType = TagRootType::Zangai;
};

/// Marks a point of a model. What its number means depends on the kind of its root.
class ModelTag : public Component {
public:
    static void Describe(Type<ModelTag>& type);

    ModelTagRoot* GetModelTagRoot() const { return GetComponentInParent<ModelTagRoot>(); }

    int tagType = 0;
};

}  // namespace kelbot
