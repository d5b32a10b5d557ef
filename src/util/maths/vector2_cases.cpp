/*
 * Converts between named cases and vectors. ToVector2 holds the only table of values; the reverse
 * lookups try candidates in turn through Is, which calls ToVector2 for each, so a changed value
 * applies in both directions.
 */
#include "util/maths/vector2_cases.hpp"

namespace kelbot {

ENGINE_ENUM(Vector2Cases, Up, Down, Right, Left, Zero, One, PositiveInfinity, NegativeInfinity, Other);

namespace Vector2CasesUtil {
namespace {

using enum Vector2Cases;

// Other must stay out of both lists, because testing it would make ToVector2 throw.
constexpr Vector2Cases safeCasesList[] = {Up, Down, Right, Left, Zero, One, PositiveInfinity, NegativeInfinity};
constexpr Vector2Cases fourWaySafeCasesList[] = {Up, Down, Right, Left};

Vector2Cases FirstMatch(Vector2 v, std::span<const Vector2Cases> candidates) {
    for (const Vector2Cases candidate : candidates) {
        if (Is(v, candidate)) return candidate;
    }
    // A vector near no candidate, such as (3, 4), ends here.
    return Other;
}

}  // namespace

Vector2 ToVector2(Vector2Cases cases) {
    switch (cases) {
        case Up: return Vector2::Up;
        case Down: return Vector2::Down;
        case Right: return Vector2::Right;
        case Left: return Vector2::Left;
        case Zero: return Vector2::Zero;
        case One: return Vector2::One;
        case PositiveInfinity: return {Math::Infinity, Math::Infinity};
        case NegativeInfinity: return {-Math::Infinity, -Math::Infinity};
        default: throw Error("This can not be happen!");
    }
}

Vector2Cases ToCases(Vector2 v) { return FirstMatch(v, safeCasesList); }
// Zero and One are not among these candidates, so a zero vector gives Other here but Zero from
// ToCases.
Vector2Cases ToCases4Way(Vector2 v) { return FirstMatch(v, fourWaySafeCasesList); }

}  // namespace Vector2CasesUtil
}  // namespace kelbot
