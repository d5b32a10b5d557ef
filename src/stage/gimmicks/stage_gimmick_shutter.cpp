/*
 * Opens and closes a shutter's animator bool from the latest signal, and plays a sound as its
 * animations report a change. Signals only set `nextState`; the fixed step adopts it, works out
 * what is asked for, and lets the shown state follow once the request has lasted long enough.
 */
#include "stage/gimmicks/stage_gimmick_shutter.hpp"

#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/animation/animator.hpp"

namespace kelbot {

ENGINE_TYPE(StageGimmickShutter, Component) {
    type.FIELD(animator).FIELD(StateID).FIELD(openKeptTime).FIELD(closeKeptTime).FIELD(initialState);
    type.FIELD(openOnActive).READABLE(currentState).READABLE(nextState).READABLE(keptTimeRemain);
    type.READABLE(isOpen).READABLE(signalOpen).OPERATION(SetNextState);
}

void StageGimmickShutter::ApplyTriggerEventOnStart() {
    nextState = currentState;
    currentState = SignalUtil::Invert(currentState);
}

void StageGimmickShutter::OnStart() {
    currentState = initialState;
    signalOpen = isOpen = SignalUtil::IsActive(initialState);
    if (TRIGGER_EVENT_ON_START) ApplyTriggerEventOnStart();

    if (!animator) return;
    // Makes sure the animator is initialised before it is given its first bool.
    if (!animator->IsInitialized()) animator->Rebind();
    animator->SetBool(StateID, isOpen);
}

void StageGimmickShutter::OnFixedStep() {
    if (!animator) return;
    // Not only when they differ: a signal that comes before the first step equals the inverted state of the start.
    currentState = nextState;
    // With `openOnActive` false, `Inactive` opens: false == false is true.
    signalOpen = SignalUtil::IsActive(currentState) == openOnActive;
    FollowRequest();
}

void StageGimmickShutter::FollowRequest() {
    if (isOpen != signalOpen) {
        // Any step where both agree refills the timer, so short requests are forgotten. With 0.05
        // s to keep and steps of 0.02 s, the rest is 0.03, 0.01, then -0.01, and the third step
        // switches.
        keptTimeRemain -= Time::FixedDelta();
        if (keptTimeRemain >= 0) return;
        isOpen = signalOpen;
        animator->SetBool(StateID, isOpen);
    }
    keptTimeRemain = isOpen ? openKeptTime : closeKeptTime;
}

ENGINE_TYPE(StageGimmickShutterAnimEvent, Component) {
    type.FIELD(m_isOpen).OPERATION(_OpenAnim).OPERATION(_CloseAnim);
}

void StageGimmickShutterAnimEvent::_OpenAnim() {
    // A repeated event finds the flag already set and stays silent.
    if (!std::exchange(m_isOpen, true)) KelbotSoundManager::Instance()->PlaySE(SoundIndex::GIMMICK_SHUTTER_OPEN);
}

void StageGimmickShutterAnimEvent::_CloseAnim() {
    if (std::exchange(m_isOpen, false)) KelbotSoundManager::Instance()->PlaySE(SoundIndex::GIMMICK_SHUTTER_CLOSE);
}

}  // namespace kelbot
