#pragma once

#include "behaviour/support/task_prelude.hpp"

namespace kelbot::tasks {

/// Stores a reading of one of the clocks.
class GetTimeInfoFloat : public ActionTask {
public:
    static void Describe(Type<GetTimeInfoFloat>& type);

    enum class Variable {
        Time,
        DeltaTime,
        FixedTime,
        FixedDeltaTime,
        UnscaledTime,
        UnscaledDeltaTime,
        FixedUnscaledTime,
        FixedUnscaledDeltaTime,
        SmoothDeltaTime,
        RealTimeSinceStartUp,
        TimeSinceLevelLoaded,
        TimeScale,
    };
    static constexpr std::array VariableNames{
        "time", "deltaTime", "fixedTime", "fixedDeltaTime", "unscaledTime", "unscaledDeltaTime", "fixedUnscaledTime",
        "fixedUnscaledDeltaTime", "smoothDeltaTime", "realTimeSinceStartUp", "timeSinceLevelLoaded", "timeScale"};

    Variable variable = Variable::Time;
    BlackboardOnly<float> saveReturnValue;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Stores a count of frames, as a float.
class GetTimeInfoInt : public ActionTask {
public:
    static void Describe(Type<GetTimeInfoInt>& type);

    enum class Variable { FrameCount, CaptureFramerate, RenderedFrameCount };
    static constexpr std::array VariableNames{"frameCount", "captureFramerate", "renderedFrameCount"};

    Variable variable = Variable::FrameCount;
    BlackboardOnly<float> saveAs;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// Ends that many ticks after the one it starts in.
class WaitTicks : public ActionTask {
public:
    static void Describe(Type<WaitTicks>& type);

    int ticks = 0;
    /// Counts down.
    int ticksPassed = 0;

private:
    void OnStart() override { ticksPassed = ticks; }
    void OnUpdate() override;
    std::string InfoText() override;
};

/// Runs its child for one tick each time a condition has held for longer than `keepTime`. Give it children that end
/// at once.
class KeepCondition : public Decorator {
public:
    static void Describe(Type<KeepCondition>& type);

    Parameter<float> keepTime = 5;
    /// Survives a reset.
    float currentTime = 0;
    /// Answers Optional in place of Failure while the condition is false.
    bool inactiveWhenLimited = true;

    ConditionTask* condition() const { return _condition.get(); }
    Task* task() const { return condition(); }

    void OnGraphStarted() override { currentTime = 0; }

private:
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override;

    ConditionPtr _condition;
};

}  // namespace kelbot::tasks
