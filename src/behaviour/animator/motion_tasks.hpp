#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "engine/animation/animator.hpp"

namespace kelbot::tasks {

/// A task about one state of one layer of the agent's animator.
template <class Base>
class MotionStateTask : public WithAgent<Base, Animator> {
public:
    static void Describe(Type<MotionStateTask>& type) {
        type.template Extends<Base>().FIELD(layerIndex).FIELD(stateName).Annotate(RequiredField{});
    }

    Parameter<int> layerIndex;
    Parameter<std::string> stateName;

protected:
    AnimatorStateInfo CurrentState() const { return this->agent->CurrentState(layerIndex.Value()); }
    bool IsTheState(const AnimatorStateInfo& state) const { return state.IsName(stateName.Value()); }
    bool IsOnItsWay() const { return IsTheState(this->agent->NextState(layerIndex.Value())); }
    std::string QuotedName() const { return "'" + stateName.Text() + "'"; }
};

class MotionGetNormalizedTime : public ActionOn<Animator> {
public:
    static void Describe(Type<MotionGetNormalizedTime>& type);

    Parameter<int> layerIndex;
    BlackboardOnly<float> saveAs;

private:
    void OnStart() override;
    std::string InfoText() override;
};

/// True once the state is strictly past that time.
class MotionIsNormalizedTimePassed : public MotionStateTask<ConditionTask> {
public:
    static void Describe(Type<MotionIsNormalizedTimePassed>& type);

    Parameter<float> normalizedTime = 1;

private:
    bool OnCheck() override;
    std::string InfoText() override;
};

class MotionIsPlaying : public MotionStateTask<ConditionTask> {
public:
    static void Describe(Type<MotionIsPlaying>& type);

private:
    bool OnCheck() override { return IsTheState(CurrentState()); }
    std::string InfoText() override { return "Is Playing " + QuotedName(); }
};

/// Cross-fades to a state and waits for the fade, or for the whole state. The animator keeps the speed it is given.
class MotionPlayAnimationEx : public MotionStateTask<ActionTask> {
public:
    static void Describe(Type<MotionPlayAnimationEx>& type);

    Parameter<float> speed = 1;
    /// Seconds.
    float transitTime = 0;
    bool waitUntilFinish = false;
    /// Fails in place of running.
    bool returnFailureWhileNotFinish = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    std::string InfoText() override { return "Anim " + QuotedName(); }
    bool HasFinished();

    AnimatorStateInfo stateInfo;
    bool played = false;
    /// Of the last cross-fade that this task began, which may be that of an earlier run.
    float startFixedTime = 0;
};

/// Plays a state and ends at once. The animator keeps the speed it is given.
class MotionPlayAnimationSimple : public MotionStateTask<ActionTask> {
public:
    static void Describe(Type<MotionPlayAnimationSimple>& type);

    Parameter<float> speed = 1;
    /// Makes the state current within the tick.
    bool updateImmediate = false;

private:
    void OnStart() override;
    std::string InfoText() override { return "Play Animator " + QuotedName(); }

    AnimatorStateInfo stateInfo;
    /// False when the last run found the state already on its way.
    bool played = false;
};

class MotionUpdate : public ActionOn<Animator> {
public:
    static void Describe(Type<MotionUpdate>& type);

    Parameter<float> deltaTime;

private:
    void OnStart() override;
    std::string InfoText() override { return "Update Animator (" + deltaTime.Text() + " sec)"; }
};

/// Waits until the state has reached that time. It fails whenever another state is current, at its start too.
class MotionWaitForStateNormalizedTime : public MotionStateTask<ActionTask> {
public:
    static void Describe(Type<MotionWaitForStateNormalizedTime>& type);

    Parameter<float> normalizedTime = 1;

private:
    void OnUpdate() override;
    std::string InfoText() override { return "Wait Animator " + QuotedName(); }

    AnimatorStateInfo stateInfo;
};

}  // namespace kelbot::tasks
