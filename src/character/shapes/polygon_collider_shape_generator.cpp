/*
 * Computes the points of a circle, pie slice, ring or box and writes them into the editable paths
 * of a PolygonCollider2DPointsEdit, which then hands them to its collider. Validation finds that
 * component and its collider first, then rebuilds, so paths edited by hand are replaced.
 */
#include "character/shapes/polygon_collider_shape_generator.hpp"

namespace kelbot {

namespace {

using Generator = PolygonColliderShapeGenerator;
using Outline = PolygonCollider2DPointsEdit::Path;

/// `degrees` run clockwise from the top.
Vector2 OnCircle(float radius, float degrees) {
    // Sine gives x and cosine gives y, so 0 degrees is (0, radius) and 90 degrees is (radius, 0).
    return Vector2(std::sin(degrees * Math::Deg2Rad), std::cos(degrees * Math::Deg2Rad)) * radius;
}

/// `turn` is 360 for clockwise and -360 for anticlockwise.
Outline CircleOutline(float radius, int count, float turn) {
    Outline outline;
    for (int i = 0; i < count; ++i) {
        // Dividing by the count stops one step short of the full turn, so the first point is not
        // repeated. Four points at -360 lie at 0, -90, -180 and -270 degrees.
        outline.points.push_back(OnCircle(radius, turn * static_cast<float>(i) / static_cast<float>(count)));
    }
    return outline;
}

Outline ArcOutline(const Generator::ArcParameters& slice) {
    // The tip of the slice comes first, and the points of the curve follow.
    Outline outline{{Vector2::Zero}};
    for (int i = 0; i < slice.separation; ++i) {
        // Dividing by one less than the count puts points on both ends of the curve. With an arc
        // of 90, an angle of 0 and three points, the degrees are 45, 0 and -45.
        const float progress = static_cast<float>(i) / static_cast<float>(slice.separation - 1);
        outline.points.push_back(OnCircle(slice.radius, slice.arc / 2 - slice.angle - progress * slice.arc));
    }
    return outline;
}

Outline BoxOutline(const Generator::BoxParameters& box) {
    const Rect area = Rect::FromCenter(box.offset, box.size);
    // Runs anticlockwise from the top left: bottom left, bottom right, top right.
    return {{{area.XMin(), area.YMax()}, area.Min(), {area.XMax(), area.YMin()}, area.Max()}};
}

}  // namespace

ENGINE_ENUM(PolygonColliderShapeGenerator::ShapeType, Circle, Arc, Ring, Box);
ENGINE_TYPE(PolygonColliderShapeGenerator::CircleParameters) { type.FIELD(radius).FIELD(separation); }
ENGINE_TYPE(PolygonColliderShapeGenerator::ArcParameters) {
    type.FIELD(radius).FIELD(angle).FIELD(arc).FIELD(separation);
}
ENGINE_TYPE(PolygonColliderShapeGenerator::RingParameters) {
    type.FIELD(outerRadius).FIELD(innerRadius).FIELD(separation);
}
ENGINE_TYPE(PolygonColliderShapeGenerator::BoxParameters) { type.FIELD(offset).FIELD(size); }

ENGINE_TYPE(PolygonColliderShapeGenerator, Component) {
    type.FIELD(editing).FIELD(shapeType).FIELD(circle).FIELD(arc).FIELD(ring).FIELD(box).OPERATION(RebuildPolygon);
}

void PolygonColliderShapeGenerator::OnValidate() {
    if (!editing) editing = GetComponent<PolygonCollider2DPointsEdit>();
    if (!editing) return;
    // Its own validation may come after this one.
    editing->FindCollider();
    RebuildPolygon();
}

// Needs `editing` to be set; validation returns early when it finds none.
void PolygonColliderShapeGenerator::RebuildPolygon() {
    switch (shapeType) {
        case ShapeType::Circle: editing->paths = {CircleOutline(circle.radius, circle.separation, -360)}; break;
        case ShapeType::Arc:
            // One point would divide by zero in ArcOutline. Returning also skips the export below,
            // so the collider keeps its shape.
            if (arc.separation < 2) return;
            editing->paths = {ArcOutline(arc)};
            break;
        case ShapeType::Ring:
            // The outer outline runs anticlockwise and the inner one clockwise.
            editing->paths = {CircleOutline(ring.outerRadius, ring.separation, -360),
                              CircleOutline(ring.innerRadius, ring.separation, 360)};
            break;
        case ShapeType::Box: editing->paths = {BoxOutline(box)}; break;
    }
    editing->RebuildPolygon();
}

}  // namespace kelbot
