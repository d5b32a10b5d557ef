/*
 * Implements one-shot maths actions: each reads its parameters in `OnStart`, stores one result
 * through its output and ends in that same call, so a result that must stay current needs the
 * action run again. The `ENGINE_TYPE` blocks list the fields and the editor labels. `InfoText`
 * spells out the same calculation from the parameters' texts, so a change to a formula in
 * `OnStart` has to be made there too. The two vector actions take both methods from the
 * `CalcVector` template.
 */
#include "behaviour/values/math_tasks.hpp"

#include "util/collections/ilist_util.hpp"
#include "util/collections/list_util.hpp"

namespace kelbot::tasks {

ENGINE_TYPE(CalcFloatMultiValue, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Math, "Calc Float Mult Value", "複数のfloat値を一つの数式で処理します。"});
    type.FIELD(output).FIELD(inputs).FIELD(operators);
}

void CalcFloatMultiValue::OnStart() {
    float value = IListUtil::At(inputs, 0).Value();
    // Operator i - 1 joins the running value to input i, with no precedence between operators:
    // inputs a, b, c with operators p, q give ((a p b) q c). Inputs 2, 3, 4 with two `Additive`
    // operators go 2, 5, 9. Without operators the first input is stored as it is.
    for (int i = 1; i <= std::ssize(operators); ++i) {
        value = MathOperatorUtil::CalcFloat(operators[i - 1], value, IListUtil::At(inputs, i).Value());
    }
    output.SetValue(value);
    End();
}

std::string CalcFloatMultiValue::InfoText() {
    // Captures by reference, so inputs filled in here land in the task's own list and not in a
    // copy.
    const auto input = [&](int i) { return ListUtil::ReuseElementAtOrFillOutOfRange(inputs, i).Text(); };
    std::string formula = input(0);
    for (int i = 1; i <= std::ssize(operators); ++i) {
        // The brackets show the order of evaluation, as each round wraps all that came before:
        // "((a + b) + c)".
        formula = Format("({0} {1} {2})", formula, MathOperatorUtil::ToSymbol(operators[i - 1]), input(i));
    }
    return output.Text() + " = " + formula;
}

ENGINE_TYPE(Abs, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Math, "Abs(float)", "Valueの絶対値を\nSave Asに保存します。"});
    type.FIELD(saveAs).FIELD(value);
}

void Abs::OnStart() {
    saveAs.SetValue(std::abs(value.Value()));
    End();
}

std::string Abs::InfoText() { return saveAs.Text() + " = Abs(" + value.Text() + ")"; }

// `CalcVector2::CalcVector` is the base's own name seen through the derived class, which saves
// repeating the template arguments. The fields are listed by the template's `Describe`, so only
// the labels are added here.
ENGINE_TYPE(CalcVector2, CalcVector2::CalcVector) {
    type.Annotate(EditorNames{TaskCategoryNames::Math_Vector2, "Calc(Vector2)", "InputLとInputRを計算し、SaveAsに保存します。"});
}

ENGINE_TYPE(CalcVector3, CalcVector3::CalcVector) {
    type.Annotate(EditorNames{TaskCategoryNames::Math, "Calc(Vector3)", "InputLとInputRを計算し、SaveAsに保存します。"});
}

ENGINE_TYPE(Clamp, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Math, "Clamp(float)", "Valueの数値を\nMinとMaxの間に制限した結果を\nSave Return Valueに保存します。"});
    type.FIELD(saveReturnValue).FIELD(value).FIELD(min).FIELD(max);
}

void Clamp::OnStart() {
    saveReturnValue.SetValue(Math::Clamp(value.Value(), min.Value(), max.Value()));
    End();
}

std::string Clamp::InfoText() {
    return saveReturnValue.Text() + " = Clamp(" + value.Text() + ", " + min.Text() + ", " + max.Text() + ")";
}

ENGINE_TYPE(ClampAbs, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Math, "ClampAbs(float)", "Valueの絶対値を\nAbs以下にして\nSave Asに保存します。"});
    type.FIELD(saveAs).FIELD(value).FIELD(abs);
}

void ClampAbs::OnStart() {
    // Keeps the sign of the value: with `abs` at 5, -7 becomes -5, 7 becomes 5 and 3 stays 3.
    saveAs.SetValue(Math::Clamp(value.Value(), -abs.Value(), abs.Value()));
    End();
}

std::string ClampAbs::InfoText() {
    return saveAs.Text() + " = Clamp(" + value.Text() + ", -" + abs.Text() + ", " + abs.Text() + ")";
}

ENGINE_TYPE(DistanceVector2, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Math_Vector2, "Distance(Vector2)"});
    type.FIELD(saveAs).FIELD(inputL).FIELD(inputR);
}

void DistanceVector2::OnStart() {
    saveAs.SetValue(Vector2::Distance(inputL.Value(), inputR.Value()));
    End();
}

std::string DistanceVector2::InfoText() {
    return Format("{0} = Distance({1}, {2})", saveAs.Text(), inputL.Text(), inputR.Text());
}

ENGINE_ENUM(MoveTowards::PerSecond, None, DeltaTime, FixedDeltaTime, ElapsedTime);

ENGINE_TYPE(MoveTowards, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Math, "Move Towards(float)", "CurrentをTargetにMax Deltaの数値分だけ近づけた結果を\nSave Return Valueに保存します。"});
    type.FIELD(saveReturnValue).FIELD(current).FIELD(target).FIELD(maxDelta).FIELD(perSecond);
}

void MoveTowards::OnStart() {
    // With `DeltaTime` or `FixedDeltaTime`, `maxDelta` is a speed per second: 6 at a delta of 0.02
    // gives a step of 0.12, so 1 moves to 1.12 on the way to 5. `current` isn't written, so
    // repeated runs only advance if the stored result is fed back into it.
    float step = maxDelta.Value();
    if (perSecond == PerSecond::DeltaTime) step *= Time::Delta();
    if (perSecond == PerSecond::FixedDeltaTime) step *= Time::FixedDelta();
    saveReturnValue.SetValue(Math::MoveTowards(current.Value(), target.Value(), step));
    End();
}

std::string MoveTowards::InfoText() {
    std::string step = maxDelta.Text();
    if (perSecond == PerSecond::DeltaTime) step += " * Time.deltaTime";
    if (perSecond == PerSecond::FixedDeltaTime) step += " * Time.fixeDeltaTime";
    return Format("{0} = MoveTowards({1}, {2}, {3});", saveReturnValue.Text(), current.Text(), target.Text(), step);
}

}  // namespace kelbot::tasks
