/*
 * Provides conditions that compare blackboard values: a range check, an equality check and a
 * string trigger. The first two are templates with their logic in the header, and thin subclasses
 * or aliases fix the type. Checks of the range and equality kinds leave their variables alone,
 * while a matching trigger is overwritten.
 */
#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "core/contracts/face.hpp"
#include "util/maths/between_util.hpp"
#include "util/maths/vector2_cases.hpp"

namespace engine {
// A declaration is enough for the Ref in CheckRigidbody2D. The source file includes the full
// class.
class Rigidbody2D;
}

namespace kelbot::tasks {

/// Whether a value lies in a range, whose ends are left out unless they are included.
template <class T>
class CheckValueBetweenBase : public ConditionTask {
public:
    static void Describe(Type<CheckValueBetweenBase>& type) {
        type.template Extends<ConditionTask>().FIELD(value).FIELD(min).FIELD(max).FIELD(includeMin).FIELD(includeMax);
    }

    Parameter<T> value, min, max;
    // With both flags off, a value equal to either end is outside.
    bool includeMin = false;
    bool includeMax = false;

private:
    bool OnCheck() override {
        using namespace BetweenUtil;
        const auto isBetween = includeMin ? (includeMax ? IsBetweenII<T> : IsBetweenIE<T>)
                                          : (includeMax ? IsBetweenEI<T> : IsBetweenEE<T>);
        return isBetween(value.Value(), min.Value(), max.Value());
    }
    // Mirrors the choice made in OnCheck, so the same settings read as "0 <= value < 10".
    std::string InfoText() override {
        return min.Text() + (includeMin ? " <= " : " < ") + value.Text() + (includeMax ? " <= " : " < ") + max.Text();
    }
};

class CheckValueBetweenFloat : public CheckValueBetweenBase<float> {
public:
    static void Describe(Type<CheckValueBetweenFloat>& type);
};

class CheckValueBetweenInt : public CheckValueBetweenBase<int> {
public:
    static void Describe(Type<CheckValueBetweenInt>& type);
};

/// Whether a variable has a value. Two empty references are equal.
template <class T>
class CheckEqual : public ConditionTask {
public:
    static void Describe(Type<CheckEqual>& type) {
        // The type decides the category at compile time: Face is listed with the enums,
        // Ref<Rigidbody2D> with the components.
        const char* category = Enumeration<T> ? TaskCategoryNames::Blackboard_CheckEnumT : TaskCategoryNames::Blackboard_CheckComponentT;
        type.template Extends<ConditionTask>().Annotate(EditorNames{category}).FIELD(valueA).FIELD(valueB);
    }

    BlackboardOnly<T> valueA;
    Parameter<T> valueB;

private:
    bool OnCheck() override { return valueA.Value() == valueB.Value(); }
    std::string InfoText() override { return valueA.Text() + " == " + valueB.Text(); }
};

// Adds only the constraint that T is an enum. It names the same type as CheckEqual<T>.
template <Enumeration T>
using CheckEnum = CheckEqual<T>;
using CheckFace = CheckEnum<Face>;
using CheckVector2Cases = CheckEnum<Vector2Cases>;
using CheckRigidbody2D = CheckEqual<Ref<Rigidbody2D>>;

/// True once each time a string variable is given a certain text, which it then takes away.
class CheckStringTrigger : public ConditionTask {
public:
    static void Describe(Type<CheckStringTrigger>& type);

    // Must be a variable, since a match writes resetValue back to it.
    BlackboardOnly<std::string> trigger;
    std::string condition;
    std::string resetValue;

private:
    bool OnCheck() override;
    std::string InfoText() override;
};

}  // namespace kelbot::tasks
