#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Lets a set of colliders pass through one another.
class IgnoreCollision2D : public Component {
public:
    static void Describe(Type<IgnoreCollision2D>& type);

    void Apply(bool ignore);
    /// Visits each pair of distinct colliders that still exist, once.
    void ForEachPair(FunctionRef<void(Collider2D&, Collider2D&)> visit) const;

    std::vector<Ref<Collider2D>> colliders;
    bool autoApplyOnStart = true;

private:
    void OnStart() override;
};

}  // namespace kelbot
