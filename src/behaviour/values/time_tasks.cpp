/*
 * Gives the graph access to time: two actions store a reading, one waits for a number of ticks,
 * and a decorator holds its child back until a condition has lasted. The two readers choose by an
 * enum whose value also indexes `VariableNames`, so enumerators and names must keep the same
 * order. The waiting action and the decorator keep their progress in a field that changes with
 * each update or execution.
 */
#include "behaviour/values/time_tasks.hpp"

#include "util/collections/ilist_util.hpp"

namespace kelbot::tasks {
namespace {

/// In the order of `GetTimeInfoFloat::Variable`.
constexpr std::array<float (*)(), GetTimeInfoFloat::VariableNames.size()> clocks{
    Time::Now, Time::Delta, Time::Fixed, Time::FixedDelta, Time::Unscaled, Time::UnscaledDelta, Time::FixedUnscaled,
    Time::FixedUnscaledDelta, Time::SmoothDelta, Time::RealSinceStart, Time::SinceSceneLoad, Time::Scale};

std::string ReadingText(const Parameter<float>& output, const char* name) {
    return output.Text() + " = Time." + name + ";";
}

}  // namespace

ENGINE_ENUM(GetTimeInfoFloat::Variable, Time, DeltaTime, FixedTime, FixedDeltaTime, UnscaledTime, UnscaledDeltaTime,
            FixedUnscaledTime, FixedUnscaledDeltaTime, SmoothDeltaTime, RealTimeSinceStartUp, TimeSinceLevelLoaded,
            TimeScale);

ENGINE_TYPE(GetTimeInfoFloat, ActionTask) {
    type.Annotate(EditorNames{"Time", "Get Time Info(Float)", "class Timeのfloat系数値を取得します。\ntime, deltaTime, fixedTime, fixedDeltaTime etc..."});
    type.FIELD(variable).FIELD(saveReturnValue);
}

void GetTimeInfoFloat::OnStart() {
    const int index = static_cast<int>(variable);
    // For `FixedDeltaTime` the index is 3, which picks `Time::FixedDelta` here and
    // "fixedDeltaTime" in `InfoText`. An index outside the table leaves the stored value alone,
    // yet the action still ends. A new enumerator needs an entry at the same place in both arrays:
    // `clocks` takes its size from the names, so a name alone would add a null function pointer.
    if (IListUtil::IsValidIndex(clocks, index)) saveReturnValue.SetValue(clocks[index]());
    End();
}

std::string GetTimeInfoFloat::InfoText() {
    return ReadingText(saveReturnValue, IListUtil::At(VariableNames, static_cast<int>(variable)));
}

ENGINE_ENUM(GetTimeInfoInt::Variable, FrameCount, CaptureFramerate, RenderedFrameCount);

ENGINE_TYPE(GetTimeInfoInt, ActionTask) {
    type.Annotate(EditorNames{"Time", "Get Time Info(Int)", "class Timeのint系数値を取得します。\ntime, deltaTime, fixedTime, fixedDeltaTime etc..."});
    type.FIELD(variable).FIELD(saveAs);
}

void GetTimeInfoInt::OnStart() {
    switch (variable) {
        // Every frame is drawn, so the two counts are one.
        case Variable::FrameCount:
        // A float holds each whole number only up to 16,777,216; higher counts may be rounded.
        case Variable::RenderedFrameCount: saveAs.SetValue(static_cast<float>(Time::FrameCount())); break;
        // The clocks are never slowed down for recording, which reads as a rate of 0.
        case Variable::CaptureFramerate: saveAs.SetValue(0); break;
    }
    End();
}

std::string GetTimeInfoInt::InfoText() { return ReadingText(saveAs, IListUtil::At(VariableNames, static_cast<int>(variable))); }

ENGINE_TYPE(WaitTicks, ActionTask) { type.FIELD(ticks).FIELD(ticksPassed); }

void WaitTicks::OnUpdate() {
    // The test comes before the countdown, so the action ends on update `ticks` + 1: with 2, the
    // updates go 2 to 1, 1 to 0, then end. Zero or less ends on the first update.
    if (ticksPassed <= 0) return End();
    --ticksPassed;
}

std::string WaitTicks::InfoText() {
    return IsRunning() ? Format("Waiting ... ( {0} / {1} ) Ticks", ticksPassed, ticks) : Format("Wait {0} Ticks", ticks);
}

ENGINE_TYPE(KeepCondition, Decorator) {
    type.Annotate(EditorNames{.category = "Decorators", .displayName = "Keep Condition", .icon = "Filter"});
    // The condition is listed under "if", a keyword that no member can be named, so the name is
    // given as a string.
    type.FIELD(keepTime).FIELD(currentTime).Field("if", &KeepCondition::_condition).FIELD(inactiveWhenLimited);
}

TaskStatus KeepCondition::OnExecute(SceneObject& agent, Blackboard& blackboard) {
    if (!_condition || !child) return TaskStatus::Optional;
    if (!_condition->Check(agent, blackboard)) {
        // One failed check throws away all the time gathered so far; the condition has to hold
        // without a break.
        currentTime = 0;
        return inactiveWhenLimited ? TaskStatus::Optional : TaskStatus::Failure;
    }
    currentTime += Time::Delta();
    // Time counts once per execution, not between them. With `keepTime` 5 and a delta of 0.5, the
    // tenth execution reaches 5.0 and still fails; the eleventh reaches 5.5 and runs the child,
    // after which the count starts again from 0.
    if (currentTime <= keepTime.Value()) return TaskStatus::Failure;

    const TaskStatus answer = ExecuteChild(agent, blackboard);
    currentTime = 0;
    return answer;
}

}  // namespace kelbot::tasks
