#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "util/maths/operators.hpp"

namespace kelbot::tasks {

/// Works through a formula from left to right. It needs one more input than it has operators.
class CalcFloatMultiValue : public ActionTask {
public:
    static void Describe(Type<CalcFloatMultiValue>& type);

    BlackboardOnly<float> output;
    std::vector<Parameter<float>> inputs;
    std::vector<MathOperator> operators;

private:
    void OnStart() override;
    /// Adds the inputs that the formula lacks.
    std::string InfoText() override;
};

class Abs : public ActionTask {
public:
    static void Describe(Type<Abs>& type);

    BlackboardOnly<float> saveAs;
    Parameter<float> value;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Applies an operator to two vectors, component by component.
template <class V, V (*Calculate)(MathOperator, V, V)>
class CalcVector : public ActionTask {
public:
    static void Describe(Type<CalcVector>& type) {
        type.template Extends<ActionTask>().FIELD(saveAs).FIELD(mathOperator).FIELD(inputL).FIELD(inputR);
    }

    BlackboardOnly<V> saveAs;
    Parameter<MathOperator> mathOperator = MathOperator::Additive;
    Parameter<V> inputL, inputR;

private:
    void OnStart() override {
        saveAs.SetValue(Calculate(mathOperator.Value(), inputL.Value(), inputR.Value()));
        End();
    }
    std::string InfoText() override {
        return Format("{0} = {1} {2} {3}", saveAs.Text(), inputL.Text(), MathOperatorUtil::ToSymbol(mathOperator.Value()),
                      inputR.Text());
    }
};

class CalcVector2 : public CalcVector<Vector2, MathOperatorUtil::CalcVector2> {
public:
    static void Describe(Type<CalcVector2>& type);
};

class CalcVector3 : public CalcVector<Vector3, MathOperatorUtil::CalcVector3> {
public:
    static void Describe(Type<CalcVector3>& type);
};

class Clamp : public ActionTask {
public:
    static void Describe(Type<Clamp>& type);

    BlackboardOnly<float> saveReturnValue;
    Parameter<float> value, min, max;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Limits a value to the range from -`abs` to `abs`.
class ClampAbs : public ActionTask {
public:
    static void Describe(Type<ClampAbs>& type);

    BlackboardOnly<float> saveAs;
    Parameter<float> value, abs;

private:
    void OnStart() override;
    std::string InfoText() override;
};

class DistanceVector2 : public ActionTask {
public:
    static void Describe(Type<DistanceVector2>& type);

    BlackboardOnly<float> saveAs;
    Parameter<Vector2> inputL, inputR;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// One step of a value toward a target.
class MoveTowards : public ActionTask {
public:
    static void Describe(Type<MoveTowards>& type);

    /// What the step is multiplied by. `ElapsedTime` acts as `None`.
    enum class PerSecond { None, DeltaTime, FixedDeltaTime, ElapsedTime };

    BlackboardOnly<float> saveReturnValue;
    Parameter<float> current, target, maxDelta;
    PerSecond perSecond = PerSecond::None;

private:
    void OnStart() override;
    std::string InfoText() override;
};

}  // namespace kelbot::tasks
