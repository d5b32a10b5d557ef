#pragma once

#include "character/shapes/polygon_collider_2d_points_edit.hpp"

namespace kelbot {

/// Gives a polygon collider a simple shape when content is loaded. `separation` is a number of points.
class PolygonColliderShapeGenerator : public Component {
public:
    enum class ShapeType { Circle, Arc, Ring, Box };

    struct CircleParameters {
        static void Describe(Type<CircleParameters>& type);

        float radius = 1;
        int separation = 16;
    };

    /// A pie slice, `arc` degrees wide, whose middle is `angle` degrees anticlockwise from the top.
    struct ArcParameters {
        static void Describe(Type<ArcParameters>& type);

        float radius = 1;
        float angle = 0;
        float arc = 0;
        /// Below 2 the shape is left as it is.
        int separation = 8;
    };

    struct RingParameters {
        static void Describe(Type<RingParameters>& type);

        float outerRadius = 1;
        float innerRadius = 0.5f;
        int separation = 16;
    };

    struct BoxParameters {
        static void Describe(Type<BoxParameters>& type);

        Vector2 offset;
        Vector2 size = Vector2::One;
    };

    static void Describe(Type<PolygonColliderShapeGenerator>& type);

    void RebuildPolygon();

    Ref<PolygonCollider2DPointsEdit> editing;
    ShapeType shapeType = ShapeType::Circle;
    CircleParameters circle;
    ArcParameters arc;
    RingParameters ring;
    BoxParameters box;

private:
    void OnValidate() override;
};

}  // namespace kelbot
