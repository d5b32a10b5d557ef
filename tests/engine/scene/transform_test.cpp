#include "support/game_test.hpp"

namespace engine {
namespace {

using Transforms = GameTest;

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnderAnyParent) {
    for (const char* parent : {"rotation: 90, scale: 2", "rotation: [0, 180, 0]", "scale: [-1, 1], rotation: 20"}) {
        SCOPED_TRACE(parent);
        Load(fmt::format("- {{name: p, position: [1, 2], {}}}\n- {{name: c, position: [3, 1], rotation: 30}}", parent));
        Transform& child = Find("c").GetTransform();
        const Vector3 corner = child.TransformPoint({1, 2});
        Find("c").SetParent(&Find("p"));
        EXPECT_EQ(child.TransformPoint({1, 2}), corner);
        EXPECT_EQ(child.InverseTransformPoint(corner), Vector3(1, 2));
        Find("p").GetTransform().SetLocalPosition({2, 2});
        EXPECT_EQ(child.Position(), Vector3(4, 1));
    }
    EXPECT_THROW(Find("p").SetParent(&Find("c")), ArgumentError);
}

TEST_F(Transforms, ATurnAboutYMirrorsDirectionsAndScaleDoesNot) {
    Load(R"(
- {name: turned, rotation: [0, 180, 0]}
- {name: mirrored, scale: [-1, 1]}
- {name: flat, scale: 0, children: [{name: inside}]})");
    EXPECT_EQ(Find("turned").GetTransform().Right(), Vector3::Left);
    EXPECT_EQ(Find("mirrored").GetTransform().Right(), Vector3::Right);
    Find("inside").GetTransform().SetPosition({5, 5});
    EXPECT_EQ(Find("inside").GetTransform().Position(), Vector3::Zero);
}

}  // namespace
}  // namespace engine
