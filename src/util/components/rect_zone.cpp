/*
 * Captures the object's placement as a matrix while editing, then converts points between the
 * world and the zone's anchors through that stored matrix, not the live transform.
 */
#include "util/components/rect_zone.hpp"

#include "util/maths/rect_util.hpp"

namespace kelbot {

ENGINE_TYPE(RectZone, Component) {
    type.FIELD(editMode).FIELD(zone).FIELD(snapScale).FIELD(saveRotate).FIELD(initialMatrix);
    type.FIELD(colorOnSelected).FIELD(colorOnNotSelected);
}

void RectZone::OnValidate() {
    if (!editMode) return;
    const Transform& placed = GetTransform();
    // Scale is fixed at one, so scaling the object does not stretch the zone.
    initialMatrix =
        Matrix4x4::TRS(placed.Position(), saveRotate ? placed.Rotation() : Quaternion::Identity, Vector3::One);
}

Vector2 RectZone::ConvertWorldPositionToAnchorPosition(Vector3 worldPosition) const {
    return RectUtil::PositionToAnchorUncamped(zone, initialMatrix.Inverse().MultiplyPoint(worldPosition));
}

Vector2 RectZone::ConvertAnchorPositionToWorldPosition(Vector2 anchorPosition) const {
    // Only the world x and y survive in the result.
    return initialMatrix.MultiplyPoint(RectUtil::AnchorToPositionUnclamped(zone, anchorPosition));
}

}  // namespace kelbot
