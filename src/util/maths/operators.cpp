/*
 * Registers the operator enums with the engine, supplies their symbols and carries out the chosen
 * arithmetic. The vector calculations pass each component down to CalcFloat, so an arithmetic
 * operator gets its meaning in that one place. Both ToSymbol functions use the enum's value as a
 * list index.
 */
#include "util/maths/operators.hpp"

#include "util/collections/ilist_util.hpp"
#include "util/enums/fast_enum_engine.hpp"

namespace kelbot {

ENGINE_ENUM(MathOperator, Additive, Subtract, Multiply, Division, Modulate);

ENGINE_ENUM(CompareOperator, Equals, NotEquals, LessThan, LessThanEquals, GreaterThan, GreaterThanEquals);
// CompareOperatorUtil::ToSymbol takes its symbols from the name texts. They are not ASCII, unlike
// the arithmetic symbols below.
ENGINE_ENUM_TEXTS(CompareOperator, EnumNameAttribute::kind, {Equals, "＝"}, {NotEquals, "≠"}, {LessThan, "＜"},
                  {LessThanEquals, "≦"}, {GreaterThan, "＞"}, {GreaterThanEquals, "≧"});
ENGINE_ENUM_TEXTS(CompareOperator, EnumFormatAttribute::kind, {Equals, "{0} ＝ {1}"}, {NotEquals, "{0} ≠ {1}"},
                  {LessThan, "{0} ＜ {1}"}, {LessThanEquals, "{0} ≦ {1}"}, {GreaterThan, "{0} ＞ {1}"},
                  {GreaterThanEquals, "{0} ≧ {1}"});

std::string MathOperatorUtil::ToSymbol(MathOperator op) {
    // The order must match the declaration of MathOperator: Multiply is 2 and picks the third
    // entry.
    static constexpr std::array Symbols = {"+", "-", "*", "/", "%"};
    return IListUtil::At(Symbols, static_cast<int>(op));
}

float MathOperatorUtil::CalcFloat(MathOperator op, float l, float r) {
    switch (op) {
        case MathOperator::Additive: return l + r;
        case MathOperator::Subtract: return l - r;
        case MathOperator::Multiply: return l * r;
        case MathOperator::Division: return l / r;
        // The quotient is cut towards zero, so -7 and 3 give -1, not 2. A right side of 0 gives
        // NaN.
        case MathOperator::Modulate: return std::fmod(l, r);
    }
    // Reached only by a number outside the enum, for instance from a cast. The call must not
    // return, since there is no result to give.
    ExeptionHelper::ArgumentOutOfRange("op");
}

Vector2 MathOperatorUtil::CalcVector2(MathOperator op, Vector2 l, Vector2 r) {
    return {CalcFloat(op, l.x, r.x), CalcFloat(op, l.y, r.y)};
}

Vector3 MathOperatorUtil::CalcVector3(MathOperator op, Vector3 l, Vector3 r) {
    return {CalcVector2(op, l, r), CalcFloat(op, l.z, r.z)};
}

std::string CompareOperatorUtil::ToSymbol(CompareOperator op) {
    const auto& Symbols = FastEnumEngine<CompareOperator>::GetEnumNameAttributes();
    return IListUtil::At(Symbols, static_cast<int>(op));
}

}  // namespace kelbot
