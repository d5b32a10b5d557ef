#pragma once

#include "util/errors/exeption_helper.hpp"
#include "util/maths/between_util.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// An arithmetic operation that content can choose.
enum class MathOperator { Additive, Subtract, Multiply, Division, Modulate };

namespace MathOperatorUtil {

std::string ToSymbol(MathOperator op);
/// A remainder has the sign of `l`; dividing by 0 is no error.
float CalcFloat(MathOperator op, float l, float r);
/// Component by component.
Vector2 CalcVector2(MathOperator op, Vector2 l, Vector2 r);
Vector3 CalcVector3(MathOperator op, Vector3 l, Vector3 r);

}  // namespace MathOperatorUtil

/// A comparison that content can choose.
enum class CompareOperator { Equals, NotEquals, LessThan, LessThanEquals, GreaterThan, GreaterThanEquals };

namespace CompareOperatorUtil {

std::string ToSymbol(CompareOperator op);

template <class T>
bool Compare(CompareOperator op, const T& leftValue, const std::type_identity_t<T>& rightValue) {
    const int order = CompareTotal(leftValue, rightValue);
    switch (op) {
        case CompareOperator::Equals: return order == 0;
        case CompareOperator::NotEquals: return order != 0;
        case CompareOperator::LessThan: return order < 0;
        case CompareOperator::LessThanEquals: return order <= 0;
        case CompareOperator::GreaterThan: return order > 0;
        case CompareOperator::GreaterThanEquals: return order >= 0;
    }
    ExeptionHelper::InvalidSwitch("op", op);
}

template <class T>
bool Compare(const T& leftValue, CompareOperator op, const std::type_identity_t<T>& rightValue) {
    return Compare<T>(op, leftValue, rightValue);
}

}  // namespace CompareOperatorUtil
}  // namespace kelbot
