#pragma once

#include "util/prelude.hpp"

/// Side tests with a tolerance. The horizontal ones say where `other` is, but the vertical ones say where `self` is;
/// authored graphs rely on that.
namespace kelbot::PositionUtil {

constexpr bool IsRightSide(Vector3 self, Vector3 other, float errorAcceptance = 0) {
    return other.x > self.x + errorAcceptance;
}
constexpr bool IsLeftSide(Vector3 self, Vector3 other, float errorAcceptance = 0) {
    return other.x < self.x - errorAcceptance;
}
constexpr bool IsForwardSide(bool isFacingRight, Vector3 self, Vector3 other, float errorAcceptance = 0) {
    return isFacingRight ? IsRightSide(self, other, errorAcceptance) : IsLeftSide(self, other, errorAcceptance);
}
constexpr bool IsBackwardSide(bool isFacingRight, Vector3 self, Vector3 other, float errorAcceptance = 0) {
    return IsForwardSide(!isFacingRight, self, other, errorAcceptance);
}

constexpr bool IsUpperSide(Vector3 self, Vector3 other, float errorAcceptance = 0) {
    return other.y < self.y - errorAcceptance;
}
constexpr bool IsBottomSide(Vector3 self, Vector3 other, float errorAcceptance = 0) {
    return other.y > self.y + errorAcceptance;
}

}  // namespace kelbot::PositionUtil
