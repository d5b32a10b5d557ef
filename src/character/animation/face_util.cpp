/*
 * Converts facing values: names for a Face, the side a turning state belongs to, and quarter turns
 * of a four-way face. Values outside the enumerations raise errors.
 */
#include "character/animation/face_util.hpp"

#include "util/prelude.hpp"

namespace kelbot {

namespace {

/// The enumeration runs clockwise.
Face4Way Turn(Face4Way face, int quarters) {
    const int index = static_cast<int>(face);
    if (index < 0 || index > 3) throw ArgumentError("face", "想定外の値が指定されました。 : " + EnumName(face));
    // Right is 2, so a flip gives (2 + 2) % 4 = 0, Left; Down is 3, and one quarter clockwise also
    // wraps to Left.
    return static_cast<Face4Way>((index + quarters) % 4);
}

}  // namespace

ENGINE_ENUM(Face4Way, Left, Up, Right, Down);

const char* FaceUtil::ToName(Face face) {
    // A negative value becomes a huge unsigned one, so a single comparison rejects both ends.
    const auto index = static_cast<std::size_t>(face);
    if (index >= FaceNames.size()) throw RangeError("there is no face " + EnumName(face));
    return FaceNames[index];
}

Face TurningStateUtil::ToFace(TurningState state) {
    if (IsLeftOrTurningToLeft(state)) return Face::Left;
    if (IsRightOrTurningToRight(state)) return Face::Right;
    throw Error("This Can Not Be Happen!( TurningStateUtil.ToFace is not support : " + EnumName(state));
}

Face4Way Face4WayUtil::Flip(Face4Way face) { return Turn(face, 2); }
Face4Way Face4WayUtil::TurnClockwise(Face4Way face) { return Turn(face, 1); }
// Three quarters clockwise equal one anticlockwise, which keeps the sum from going negative: Left,
// 0, becomes 3, Down.
Face4Way Face4WayUtil::TurnAntiClockwise(Face4Way face) { return Turn(face, 3); }

}  // namespace kelbot
