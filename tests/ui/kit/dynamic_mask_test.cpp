/*
 * Checks the vertices and indices that the circle and rectangle shapes give to the mask beside
 * them, as offsets from the centre of the object.
 */
#include "ui/kit/dynamic_mask.hpp"

#include "support/widget_test.hpp"

using namespace kelbot;

namespace {

class MaskShapes : public WidgetTest {
protected:
    const WidgetMesh& Mesh() { return Get<DynamicMask>("Shape").GetMesh(); }
    bool HasVertex(std::size_t index, Vector2 at) {
        return Vector2::Distance(Mesh().vertices.at(index).position, at) < 1e-3f;
    }
};

TEST_F(MaskShapes, TheSectorOpensFromTwelveOClockOnlyWhenAsked) {
    LoadWidgets("- {name: Shape, components: [RectTransform, DynamicMask, DynamicCircleMask: {offset: [5, 0]}]}");
    auto& circle = Get<DynamicCircleMask>("Shape");
    circle.progress = 0.25f;
    Frames();
    // A new progress alone changes nothing: the last vertex stays at twelve o'clock until
    // RebuildMask.
    EXPECT_TRUE(HasVertex(9, {5, 100}));

    circle.RebuildMask();
    // Eight triangles make 24 indices. With radius 100 and offset 5, vertex 5 lies at 45 degrees,
    // (5 + 70.711, 70.711), and vertex 9 ends the quarter at (105, 0).
    EXPECT_EQ(Mesh().indices.size(), 24u);
    EXPECT_TRUE(HasVertex(0, {5, 0}) && HasVertex(1, {5, 100}) && HasVertex(5, {75.711f, 70.711f}) &&
                HasVertex(9, {105, 0}));
    circle.clockwize = false;
    circle.RebuildMask();
    EXPECT_TRUE(HasVertex(9, {-95, 0}));

    circle.details = 0;
    circle.RebuildMask();
    EXPECT_TRUE(Mesh().indices.empty());
}

TEST_F(MaskShapes, TheRectangleFitsAndAnUnevenMeshDrawsNothing) {
    LoadWidgets(R"(
- {name: Shape, components: [RectTransform: {size: [40, 20]}, DynamicMask, DynamicRectangleMask: {autoFit: true}]}
- {name: Alone, components: [DynamicRectangleMask]})");
    EXPECT_TRUE(HasVertex(0, {-20, -10}) && HasVertex(1, {-20, 10}) && HasVertex(3, {20, -10}));

    auto& mask = Get<DynamicMask>("Shape");
    // One uv fewer than there are vertices makes the mesh uneven. SetDirty is enough to empty it,
    // without a frame in between.
    mask.uvs.pop_back();
    mask.SetDirty();
    EXPECT_TRUE(Mesh().vertices.empty());
}

}  // namespace
