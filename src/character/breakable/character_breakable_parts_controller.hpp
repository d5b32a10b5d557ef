#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class CharacterBreakablePart;
class IgnoreCollision2D;

/// Breaks a character's parts all at once, and keeps each pair of fragments from colliding until they have parted.
class CharacterBreakablePartsController : public Component {
public:
    using OnCompleteDelegate = std::function<void()>;

    static void Describe(Type<CharacterBreakablePartsController>& type);

    /// `onComplete` is called when no two fragments overlap, unless this object is deactivated first.
    void BreakParts(OnCompleteDelegate onComplete = {});

    std::vector<Ref<CharacterBreakablePart>> breakableParts;
    /// Lists the colliders of all the fragments.
    Ref<IgnoreCollision2D> ignoreCollition2D;
    /// Seconds for which no pair collides, parted or not.
    float fixedMinimumTimeLength = 0.1f;

private:
    void Break() { BreakParts(); }
    Routine Separate(OnCompleteDelegate onComplete);
    /// Lets the pairs that have parted collide again, and says whether any still overlaps.
    bool ReleaseParted();
};

}  // namespace kelbot
