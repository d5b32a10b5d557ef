#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// A rectangle placed in the world by `initialMatrix`, so that it stays put while its object moves.
class RectZone : public Component {
public:
    static void Describe(Type<RectZone>& type);

    /// Inside the zone both axes lie in 0..1.
    Vector2 ConvertWorldPositionToAnchorPosition(Vector3 worldPosition) const;
    Vector2 ConvertAnchorPositionToWorldPosition(Vector2 anchorPosition) const;

    /// While set, loading takes `initialMatrix` from where the object is placed.
    bool editMode = false;
    Rect zone = Rect::FromMinMax({-1, -1}, {1, 1});
    Vector2 snapScale{0.25f, 0.25f};
    /// Whether that includes the object's rotation.
    bool saveRotate = true;
    /// From the zone's space to the world.
    Matrix4x4 initialMatrix;
    Color colorOnSelected = Color::Red;
    Color colorOnNotSelected = Color::Yellow;

private:
    void OnValidate() override;
};

}  // namespace kelbot
