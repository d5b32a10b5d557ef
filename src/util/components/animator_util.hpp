#pragma once

#include "engine/animation/animator.hpp"
#include "util/prelude.hpp"

/// Questions about the state that a layer plays ("current") or is blending into ("next"). A state is given by name or
/// by hash; the "Any" forms take any list of either, or a braced one.
namespace kelbot::AnimatorUtil {

inline bool IsPlayingCurrentState(const Animator& animator, AnimatorName state, int layer = 0) {
    return animator.CurrentState(layer).IsName(state);
}

inline bool IsPlayingNextState(const Animator& animator, AnimatorName state, int layer = 0) {
    return animator.NextState(layer).IsName(state);
}

inline bool IsPlayingCurrentOrNextState(const Animator& animator, AnimatorName state, int layer = 0) {
    return IsPlayingCurrentState(animator, state, layer) || IsPlayingNextState(animator, state, layer);
}

template <class States>
bool IsAny(const AnimatorStateInfo& info, const States& states) {
    return std::ranges::any_of(states, [&](const auto& state) { return info.IsName(state); });
}

template <class States = std::initializer_list<AnimatorName>>
bool IsPlayingCurrentStateAny(const Animator& animator, const States& states, int layer = 0) {
    return IsAny(animator.CurrentState(layer), states);
}

template <class States = std::initializer_list<AnimatorName>>
bool IsPlayingNextStateAny(const Animator& animator, const States& states, int layer = 0) {
    return IsAny(animator.NextState(layer), states);
}

template <class States = std::initializer_list<AnimatorName>>
bool IsPlayingCurrentOrNextStateAny(const Animator& animator, const States& states, int layer = 0) {
    return IsPlayingCurrentStateAny(animator, states, layer) || IsPlayingNextStateAny(animator, states, layer);
}

// Normalised time counts passes: 1 is the end of the first. At exactly that time both of these hold.

inline bool IsPassedNormalizedTimeOrNotPlaying(const Animator& animator, float normalizedTime, AnimatorName state,
                                               int layer = 0) {
    const AnimatorStateInfo current = animator.CurrentState(layer);
    return !current.IsName(state) || current.normalizedTime >= normalizedTime;
}

inline bool IsPlayingAndNotPassedNormalizedTime(const Animator& animator, float normalizedTime, AnimatorName state,
                                                int layer = 0) {
    const AnimatorStateInfo current = animator.CurrentState(layer);
    return current.IsName(state) && current.normalizedTime <= normalizedTime;
}

}  // namespace kelbot::AnimatorUtil
