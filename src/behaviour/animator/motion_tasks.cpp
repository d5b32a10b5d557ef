/*
 * Graph tasks that read or drive an agent's Animator. The ENGINE_TYPE blocks give the editor their
 * names and fields, and the overrides do the work. A task runs until it calls End, with false for
 * failure; one that does not do so in OnStart goes on in OnUpdate. Those built on MotionStateTask
 * compare the layer's current or next state with the chosen name.
 */
#include "behaviour/animator/motion_tasks.hpp"

namespace kelbot::tasks {
namespace {

EditorNames AnimatorNames(const char* displayName, const char* description = "") {
    return {"Animator", displayName, description};
}

}  // namespace

ENGINE_TYPE(MotionGetNormalizedTime, ActionTask) {
    type.Annotate(AnimatorNames("Get Normalized Time")).FIELD(layerIndex).FIELD(saveAs);
}

void MotionGetNormalizedTime::OnStart() {
    saveAs.SetValue(agent->CurrentState(layerIndex.Value()).normalizedTime);
    End();
}

std::string MotionGetNormalizedTime::InfoText() {
    return AgentText() + "が再生中のnormalizedTimeを" + saveAs.Text() + "に保存";
}

ENGINE_TYPE(MotionIsNormalizedTimePassed, MotionStateTask<ConditionTask>) {
    type.Annotate(AnimatorNames("Is Normalized Time Passed")).FIELD(normalizedTime);
}

bool MotionIsNormalizedTimePassed::OnCheck() {
    const AnimatorStateInfo state = CurrentState();
    // Strictly past: at exactly the given time this is still false, while
    // MotionWaitForStateNormalizedTime already succeeds.
    return IsTheState(state) && state.normalizedTime > normalizedTime.Value();
}

std::string MotionIsNormalizedTimePassed::InfoText() {
    return "'" + stateName.Text() + "'.normalizeTime > " + normalizedTime.Text();
}

ENGINE_TYPE(MotionIsPlaying, MotionStateTask<ConditionTask>) { type.Annotate(AnimatorNames("Is Playing")); }

ENGINE_TYPE(MotionPlayAnimationEx, MotionStateTask<ActionTask>) {
    type.Annotate(AnimatorNames("Play Animation Fixed Update"));
    type.FIELD(speed).FIELD(transitTime).FIELD(waitUntilFinish).FIELD(returnFailureWhileNotFinish);
}

void MotionPlayAnimationEx::OnStart() {
    if (stateName.Value().empty()) return End();
    // Cleared on each start, or a state seen in an earlier run would make HasFinished end this one
    // too soon.
    played = false;
    stateInfo = CurrentState();
    agent->SetSpeed(speed.Value());
    // A fade already leading to the state is not begun again, and startFixedTime keeps its old
    // value.
    if (IsOnItsWay()) return;

    startFixedTime = Time::Fixed();
    // Turns seconds into a share of the current state's length, scaled by speed: 0.2 s of a 0.8 s
    // state is 0.25, or 0.5 at speed 2. A state without length gives 0, which avoids dividing by
    // zero.
    const float duration = stateInfo.length > 0 ? transitTime / stateInfo.length * speed.Value() : 0;
    agent->CrossFade(stateName.Value(), duration, layerIndex.Value());
}

void MotionPlayAnimationEx::OnUpdate() {
    stateInfo = CurrentState();
    if (IsTheState(stateInfo)) agent->SetSpeed(speed.Value());
    if (HasFinished()) return End();
    if (returnFailureWhileNotFinish) End(false);
}

bool MotionPlayAnimationEx::HasFinished() {
    if (!waitUntilFinish) return HasRunFor(transitTime);
    // Before the state has become current the task goes on waiting; once it has been seen and is
    // gone again, the task is finished.
    if (!IsTheState(stateInfo)) return played;
    played = true;
    // Counts from the start of the cross-fade. A state of 1.2 s at speed 2 is over after 0.6 s.
    return Time::Fixed() - startFixedTime + TickTolerance >= stateInfo.length / agent->Speed();
}

ENGINE_TYPE(MotionPlayAnimationSimple, MotionStateTask<ActionTask>) {
    type.Annotate(AnimatorNames("Play Animator Simple")).FIELD(speed).FIELD(updateImmediate);
}

void MotionPlayAnimationSimple::OnStart() {
    // The task succeeds whatever follows; the rest of the method still runs within this call.
    End();
    if (stateName.Value().empty()) return;
    agent->SetSpeed(speed.Value());
    stateInfo = agent->NextState(layerIndex.Value());
    played = !IsTheState(stateInfo);
    if (!played) return;
    agent->Play(stateName.Value(), layerIndex.Value());
    // Advances the animator by no time, so that the new state takes hold now.
    if (updateImmediate) agent->Update(0);
}

ENGINE_TYPE(MotionUpdate, ActionTask) { type.Annotate(AnimatorNames("Update Animator")).FIELD(deltaTime); }

void MotionUpdate::OnStart() {
    agent->Update(deltaTime.Value());
    End();
}

ENGINE_TYPE(MotionWaitForStateNormalizedTime, MotionStateTask<ActionTask>) {
    type.Annotate(AnimatorNames(" Wait For Animator State Normalized Time", "Animatorの指定したAnimatorStateが実行中のとき、normalizedTimeを過ぎなければRunningを返し、normalizedTimeを過ぎたらSuccessを返します。指定したAnimatorStateが実行中でなければFailureを返します。"));
    type.FIELD(normalizedTime);
}

void MotionWaitForStateNormalizedTime::OnUpdate() {
    stateInfo = CurrentState();
    // Checked first, so the time of some other state can never count as success.
    if (!IsTheState(stateInfo)) return End(false);
    if (stateInfo.normalizedTime >= normalizedTime.Value()) End();
}

}  // namespace kelbot::tasks
