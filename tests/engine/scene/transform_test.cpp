/*
 * Checks that world poses, local poses and cached matrices agree however a transform is written or
 * reparented. Objects are loaded from short scene texts, changed through one setter or parent
 * change, and then compared with values worked out by hand or rebuilt from the local position,
 * rotation and scale. The later tests deliberately read some values between writes, because a
 * stale matrix only shows once one has been worked out before the change.
 */
#include <cstring>
#include <functional>
#include <limits>

#include "support/game_test.hpp"

namespace engine {
namespace {

using Transforms = GameTest;

// The child is loaded at the root, so its corner point is taken in world space before the parent
// is set and must be the same afterwards. The three parents cover a uniform scale with a turn, a
// turn out of the plane, and a mirroring scale.
TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnderAnyParent) {
    for (const char* parent : {"rotation: 90, scale: 2", "rotation: [0, 180, 0]", "scale: [-1, 1], rotation: 20"}) {
        SCOPED_TRACE(parent);
        Load(fmt::format("- {{name: p, position: [1, 2], {}}}\n- {{name: c, position: [3, 1], rotation: 30}}", parent));
        Transform& child = Find("c").GetTransform();
        const Vector3 corner = child.TransformPoint({1, 2});
        Find("c").SetParent(&Find("p"));
        EXPECT_EQ(child.TransformPoint({1, 2}), corner);
        EXPECT_EQ(child.InverseTransformPoint(corner), Vector3(1, 2));
        // A root parent going from (1, 2) to (2, 2) shifts its children by one unit along world x,
        // whatever its own turn or scale, so the child goes from (3, 1) to (4, 1).
        Find("p").GetTransform().SetLocalPosition({2, 2});
        EXPECT_EQ(child.Position(), Vector3(4, 1));
    }
    // The loop leaves p as the parent of c, so this call would close a cycle.
    EXPECT_THROW(Find("p").SetParent(&Find("c")), ArgumentError);
}

TEST_F(Transforms, ATurnAboutYMirrorsDirectionsAndScaleDoesNot) {
    Load(R"(
- {name: turned, rotation: [0, 180, 0]}
- {name: mirrored, scale: [-1, 1]}
- {name: flat, scale: 0, children: [{name: inside}]})");
    EXPECT_EQ(Find("turned").GetTransform().Right(), Vector3::Left);
    EXPECT_EQ(Find("mirrored").GetTransform().Right(), Vector3::Right);
    // A scale of 0 has no inverse, so no local position puts the object at (5, 5). The write must
    // still store finite numbers: 0 times infinity is NaN, which would not compare equal to zero.
    Find("inside").GetTransform().SetPosition({5, 5});
    EXPECT_EQ(Find("inside").GetTransform().Position(), Vector3::Zero);
}

TEST_F(Transforms, UnderAPlainFolderAPoseLandsWhereTheWholeWayThroughItsSpaceWouldPutIt) {
    Load("- {name: folder, children: [{name: piece}]}");
    const Transform& folder = Find("folder").GetTransform();
    Transform& piece = Find("piece").GetTransform();
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Compares raw 32-bit words, because == calls 0 and -0 equal and calls NaN unequal to itself.
    // The size of the value has to be a multiple of 4, or the copy would run past the array.
    const auto bits = [](const auto& value) {
        std::array<std::uint32_t, sizeof value / 4> words;
        std::memcpy(words.data(), &value, sizeof value);
        return words;
    };
    // Signed zeros, a number below the normal float range, infinity and NaN are where copying a
    // position differs from sending it through a matrix: -0 + 0 gives 0, and infinity times 0
    // gives NaN.
    for (const Vector3 position : {Vector3(3.5f, -2, 0), Vector3(-0.0f, 0, -0.0f), Vector3(1e-40f, -7, 0),
                                   Vector3(inf, 1, 0), Vector3(nan, 0, 0), Vector3(1, 2, -0.0f), Vector3(0, -1, inf)}) {
        for (const Quaternion rotation : {Quaternion::AroundZ(30), Quaternion::AroundZ(-30), Quaternion{0, -0.0f, 1, 0},
                                          Quaternion{-0.0f, 0, -0.0f, 1}}) {
            SCOPED_TRACE(Format("{0} {1} {2} / {3} {4} {5} {6}", position.x, position.y, position.z, rotation.x,
                                rotation.y, rotation.z, rotation.w));
            piece.SetPositionAndRotation(position, rotation);
            EXPECT_EQ(bits(piece.LocalPosition()), bits(folder.InverseTransformPoint(position)));
            // The rotation is normalized before the product, and the folder's inverse stands on
            // the left, since quaternion products depend on their order.
            EXPECT_EQ(bits(piece.LocalRotation()), bits(folder.Rotation().Inverse() * rotation.Normalized()));
            const Matrix4x4 own = Matrix4x4::TRS(piece.LocalPosition(), piece.LocalRotation(), piece.LocalScale());
            EXPECT_EQ(bits(piece.LocalToWorld()), bits(folder.LocalToWorld() * own));
            // The setter for the position alone has to reach the same bits as the one that writes
            // both.
            piece.SetPosition(position);
            EXPECT_EQ(bits(piece.LocalPosition()), bits(folder.InverseTransformPoint(position)));
            // Moved alone, so that its matrix takes the new translation and keeps the rest.
            piece.ShowPose({2, -0.5f, 1}, rotation.Normalized());
            const Matrix4x4 moved = Matrix4x4::TRS(piece.LocalPosition(), piece.LocalRotation(), piece.LocalScale());
            EXPECT_EQ(bits(piece.LocalToWorld()), bits(folder.LocalToWorld() * moved));
        }
    }
    // A folder that is moved, and moved back, is no longer or again plain.
    for (const Vector3 place : {Vector3(1, 0, 0), Vector3::Zero}) {
        // Whatever is remembered about the folder must be renewed on both moves: the piece's local
        // position is (2, 4, 0) under the moved folder and (3, 4, 0) once it is back at the
        // origin.
        Find("folder").GetTransform().SetLocalPosition(place);
        piece.SetPositionAndRotation({3, 4, 0}, Quaternion::AroundZ(30));
        EXPECT_EQ(piece.LocalPosition(), Vector3(3, 4, 0) - place);
    }
}

TEST_F(Transforms, AChildsMatrixFollowsEveryWriteToItsOwnPoseAndItsParents) {
    Load("- {name: p, position: [1, 2], rotation: 30, children: [{name: c, position: [3, 1], scale: 2}]}\n- {name: q}");
    Transform& parent = Find("p").GetTransform();
    Transform& child = Find("c").GetTransform();
    // Rebuilds the matrix from the values the child reports now and its present parent, so it
    // stays right when a write changes the parent.
    const auto expected = [&] {
        const Matrix4x4 own = Matrix4x4::TRS(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
        return child.Parent() ? child.Parent()->LocalToWorld() * own : own;
    };
    // The writes run in this order on the same two objects, each starting from what the last one
    // left. The three that show a pose last therefore act on a child without a parent.
    const std::vector<std::pair<const char*, std::function<void()>>> writes{
        {"parent moves", [&] { parent.SetLocalPosition({-4, 1}); }},
        {"parent turns", [&] { parent.SetLocalEulerAngles({0, 0, 75}); }},
        {"own position", [&] { child.SetLocalPosition({0.5f, -2}); }},
        {"own rotation", [&] { child.SetLocalEulerAngles({0, 0, -40}); }},
        {"own scale", [&] { child.SetLocalScale({1, 3, 1}); }},
        {"pose shown", [&] { child.SetPositionAndRotation({2, 2}, Quaternion::AroundZ(10)); }},
        {"parent scales", [&] { parent.SetLocalScale({2, 0.5f, 1}); }},
        {"new parent", [&] { Find("c").SetParent(&Find("q")); }},
        {"no parent", [&] { Find("c").SetParent(nullptr, false); }},
        {"pose shown, same turn", [&] { child.ShowPose({1, 5}, child.Rotation()); }},
        {"pose shown, new turn", [&] { child.ShowPose({-2, 1}, Quaternion::AroundZ(50)); }},
        {"scale, then pose shown", [&] {
             // The turn stays the same here, so an update that replaced only the translation would
             // keep the old scale in the matrix.
             child.SetLocalScale({2, 1, 1});
             child.ShowPose({3, 3}, child.Rotation());
         }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        // This read makes the child work out its matrix before the write, so that one left stale
        // is caught by the check after it.
        EXPECT_EQ(child.LocalToWorld(), expected());
        write();
        EXPECT_EQ(child.LocalToWorld(), expected());
    }
}


// Poses are shown on the root while only the parts below are read, in differing amounts. A part
// that was not asked for its values in one round must not take them for current in the next.
TEST_F(Transforms, PartsBelowAShownPoseSeeItHoweverLittleOfThemWasAskedForBetween) {
    Load("- {name: root, position: [1, 2], children: [{name: mid, position: [0, 1], rotation: 20, children: "
         "[{name: leaf, position: [2, 0], rotation: 30}]}]}\n- {name: other, position: [5, 5]}");
    Transform& root = Find("root").GetTransform();
    Transform& mid = Find("mid").GetTransform();
    Transform& leaf = Find("leaf").GetTransform();
    // Worked out anew from the root down, every time.
    const auto chain = [](const Transform& transform) {
        std::vector<const Transform*> parts;
        // Inserting at the front puts the root first, which is the order the products below need.
        for (const Transform* part = &transform; part; part = part->Parent()) parts.insert(parts.begin(), part);
        return parts;
    };
    const auto matrix = [&](const Transform& transform) {
        Matrix4x4 product = Matrix4x4::Identity;
        for (const Transform* part : chain(transform)) {
            const Matrix4x4 own = Matrix4x4::TRS(part->LocalPosition(), part->LocalRotation(), part->LocalScale());
            product = part->Parent() ? product * own : own;
        }
        return product;
    };
    // Multiplies the local rotations alone from the root down, so the expected turn does not
    // depend on any matrix.
    const auto turn = [&](const Transform& transform) {
        Quaternion product = Quaternion::Identity;
        for (const Transform* part : chain(transform)) {
            product = part->Parent() ? product * part->LocalRotation() : part->LocalRotation();
        }
        return product;
    };
    // What is read between two poses shown, each read after the pose: only some of the parts work theirs out.
    const std::vector<std::pair<const char*, std::function<void()>>> reads{
        {"nothing", [] {}},
        {"the leaf's matrix", [&] { EXPECT_EQ(leaf.LocalToWorld(), matrix(leaf)); }},
        {"nothing again", [] {}},
        {"the leaf's turn", [&] { EXPECT_EQ(leaf.Rotation(), turn(leaf)); }},
        {"the middle's turn", [&] { EXPECT_EQ(mid.Rotation(), turn(mid)); }},
        {"the middle's matrix", [&] { EXPECT_EQ(mid.LocalToWorld(), matrix(mid)); }},
        {"the root's matrix", [&] { EXPECT_EQ(root.LocalToWorld(), matrix(root)); }},
        {"the leaf moves under another", [&] {
             EXPECT_EQ(leaf.Position(), matrix(leaf).Translation());
             // The expected matrix follows the parents as they are when it is called, so it
             // switches to the chain through the other object and back again with the leaf.
             Find("leaf").SetParent(&Find("other"), false);
             EXPECT_EQ(leaf.LocalToWorld(), matrix(leaf));
             Find("leaf").SetParent(&Find("mid"), false);
         }},
        {"the leaf's place", [&] { EXPECT_EQ(leaf.Position(), matrix(leaf).Translation()); }},
    };
    float angle = 0;
    for (const auto& [what, read] : reads) {
        SCOPED_TRACE(what);
        angle += 15;
        // The growing angle makes each pose a new one: the first is at x 1.5 turned by 15 degrees,
        // the ninth at x 13.5 turned by 135.
        root.ShowPose({angle / 10, 2, 0}, Quaternion::AroundZ(angle));
        read();
        // Reading all three parts brings everything up to date, so the second pose of the round
        // starts from a fully worked out chain, while the first starts from whatever the previous
        // read left.
        for (const Transform* part : {&root, &mid, &leaf}) {
            EXPECT_EQ(part->LocalToWorld(), matrix(*part));
            EXPECT_EQ(part->Rotation(), turn(*part));
        }
        // Shown again after all was worked out, then read piece by piece.
        root.ShowPose({angle / 10, 3, 0}, Quaternion::AroundZ(-angle));
        read();
    }
    // The last round ends with a pose after which only the leaf's position was read, so its matrix
    // and the middle's turn are still to be checked.
    EXPECT_EQ(leaf.LocalToWorld(), matrix(leaf));
    EXPECT_EQ(mid.Rotation(), turn(mid));
}

}  // namespace
}  // namespace engine
