/*
 * Gives the small conversions between a face and a turning state, and the tests that group turning
 * states by side or by progress. Most are constexpr and defined here, while those that can throw
 * are defined in the source file.
 */
#pragma once

#include <array>

#include "core/contracts/face.hpp"

namespace kelbot {

// The order matters: the turn functions add quarters to the value, so the enumerators must run
// clockwise from 0.
enum class Face4Way { Left, Up, Right, Down };

namespace FaceUtil {

// ToName indexes this by the enumerator's value, so the entries must keep the order of Face.
inline constexpr std::array FaceNames{"左", "右"};

/// Throws a `RangeError` for a value outside the enumeration.
const char* ToName(Face face);
// Anything other than Right gives Right.
constexpr Face Flip(Face face) { return face == Face::Right ? Face::Left : Face::Right; }
constexpr TurningState ToTurningStateComplete(Face face) {
    return face == Face::Right ? TurningState::Right : TurningState::Left;
}
constexpr TurningState ToTurningStateTurning(Face face) {
    return face == Face::Right ? TurningState::TurningToRight : TurningState::TurningToLeft;
}

}  // namespace FaceUtil

namespace TurningStateUtil {

inline constexpr std::array TurningStateNames{"左", "左回転中", "右", "右回転中"};

constexpr bool IsTurning(TurningState state) {
    return state == TurningState::TurningToLeft || state == TurningState::TurningToRight;
}
constexpr bool IsTurnCompeted(TurningState state) {
    return state == TurningState::Left || state == TurningState::Right;
}
constexpr bool IsRightOrTurningToRight(TurningState state) {
    return state == TurningState::Right || state == TurningState::TurningToRight;
}
// Together with the right-hand test this lets ToFace settle a turn under way by its destination:
// TurningToLeft yields Left.
constexpr bool IsLeftOrTurningToLeft(TurningState state) {
    return state == TurningState::Left || state == TurningState::TurningToLeft;
}
Face ToFace(TurningState state);

}  // namespace TurningStateUtil

namespace Face4WayUtil {

Face4Way Flip(Face4Way face);
Face4Way TurnClockwise(Face4Way face);
Face4Way TurnAntiClockwise(Face4Way face);

}  // namespace Face4WayUtil

}  // namespace kelbot
