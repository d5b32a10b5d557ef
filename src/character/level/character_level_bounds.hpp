#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class CharacterPhysics2D;
class VantorControllerPhysics2D;

/// Holds back or kills a character that leaves the level manager's bounds.
class CharacterLevelBounds : public Component {
public:
    enum class BoundsBehavior { Nothing, Constrain, Kill };

    static void Describe(Type<CharacterLevelBounds>& type);

    BoundsBehavior Top = BoundsBehavior::Constrain;
    BoundsBehavior Bottom = BoundsBehavior::Kill;
    BoundsBehavior Left = BoundsBehavior::Constrain;
    BoundsBehavior Right = BoundsBehavior::Constrain;

protected:
    void OnStart() override;
    void OnFrame() override { CheckBounds(0); }

    /// Tests the four sides. The bottom acts only once the character is `bottomMargin` below it.
    void CheckBounds(float bottomMargin);
    virtual void ApplyBoundsBehavior(BoundsBehavior behavior, Vector2 constrainedPosition, bool axisX);

    Bounds _bounds;
    Ref<VantorControllerPhysics2D> _controller;
    Ref<CharacterPhysics2D> _character;
};

using BoundsBehavior = CharacterLevelBounds::BoundsBehavior;

}  // namespace kelbot
