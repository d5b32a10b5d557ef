#pragma once

#include "character/breakable/breakable_part_base.hpp"
#include "util/maths/min_max.hpp"

namespace kelbot {

class Health;

/// A part that comes off when a health has fallen far enough. A copy of it flies, and the part itself is deactivated.
class CharacterBreakablePartByHealth : public BreakablePartBase {
public:
    static void Describe(Type<CharacterBreakablePartByHealth>& type);

    bool IsTriggered() const { return detouched; }
    /// Called on the copy.
    void OnDuplicated();

    Ref<Health> health;
    int targetHealthValue = 0;
    float rigidbody2dGravityScale = 1;
    bool resetSpriteRenderer = true;
    Color resetSpriteRendererColor = Color::White;
    std::string resetSpriteRendererSortingLayerName = "Foreground";
    /// Degrees anticlockwise from straight up.
    MinMax partProjectionAngleRange{-45, 45};
    MinMax partProjectionSpeedRange{5, 10};
    MinMax partProjectionRotateSpeedRange{-100, 100};
    /// Set on the spent part and on its flying copy.
    bool detouched = false;

private:
    void OnFixedStep() override;

    Routine Break();
    void Launch();
    void RestyleSprites();
};

}  // namespace kelbot
