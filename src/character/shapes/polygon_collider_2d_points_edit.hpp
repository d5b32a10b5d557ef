#pragma once

#include "util/prelude.hpp"

namespace engine {
class PolygonCollider2D;
}  // namespace engine

namespace kelbot {

/// An editable copy of a polygon collider's paths. Without a collider its operations do nothing.
class PolygonCollider2DPointsEdit : public Component {
public:
    /// One closed outline, in the collider's space.
    struct Path {
        static void Describe(Type<Path>& type);

        std::vector<Vector2> points;
    };

    static void Describe(Type<PolygonCollider2DPointsEdit>& type);

    /// Takes the collider of its own object, if it has none yet.
    void FindCollider();
    void RebuildPolygon();
    void ExportToCollider() { RebuildPolygon(); }
    void ImportFromCollider();

    bool editMode = false;
    std::optional<bool> lastEditMode;
    std::vector<Path> paths;
    Ref<PolygonCollider2D> polygonCollider2D;

private:
    void OnValidate() override { FindCollider(); }
};

}  // namespace kelbot
