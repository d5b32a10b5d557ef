#pragma once

#include <optional>
#include <span>

#include "engine/animation/animator_name.hpp"
#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class AnimatorController;
class AnimatorPlayback;

/// A layer's state as it stood when asked for. A default one stands for "none" and matches no name.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    /// Of "layer.state".
    int fullPathHash = 0;
    /// In passes: 1 is the end of the first. It goes on rising, whether or not the state loops.
    float normalizedTime = 0;
    /// Seconds a pass, not divided by the animator's speed.
    float length = 0;
    bool loop = false;

    /// By short name or full path.
    bool IsName(AnimatorName name) const {
        return shortNameHash != 0 && (name.hash == shortNameHash || name.hash == fullPathHash);
    }
};

/// Plays a controller's state machines on its object and the descendants; docs/content/animation.md has the format.
/// It advances after each frame's routines. Disabled, it keeps its pose and its place; deactivating resets it.
/// Unknown parameter and state names are ignored.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);
    /// Means "whichever layer has the state".
    static constexpr int AnyLayer = -1;

    static constexpr int Hash(std::string_view name) { return AnimatorName(name).hash; }

    const Asset<AnimatorController>& Controller() const { return controller; }
    void SetController(Asset<AnimatorController> newController);
    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    /// Whether it ignores the time scale.
    bool UnscaledTime() const { return unscaledTime; }
    void SetUnscaledTime(bool unscaled) { unscaledTime = unscaled; }

    std::span<const AnimatorParameter> Parameters() const;
    bool HasParameter(AnimatorName name, AnimatorParameterType parameterType) const;
    void SetBool(AnimatorName name, bool value);
    void SetInteger(AnimatorName name, int value);
    void SetFloat(AnimatorName name, float value);
    /// It stays set until a transition uses it.
    void SetTrigger(AnimatorName name);
    void ResetTrigger(AnimatorName name);
    /// Reads a trigger too.
    bool GetBool(AnimatorName name) const;
    float GetFloat(AnimatorName name) const;

    /// Takes effect at the next update, and shows as the next state until then. With no time given, a state that is
    /// already playing goes on; with one, the next update shows exactly that moment.
    void Play(AnimatorName state, int layer = AnyLayer, std::optional<float> normalizedTime = {});
    /// The duration is in lengths of the current state. A loop that is already playing goes on.
    void CrossFade(AnimatorName state, float normalizedDuration, int layer = AnyLayer);
    void CrossFadeSeconds(AnimatorName state, float seconds, int layer = AnyLayer);

    int LayerCount() const;
    /// During a cross-fade this is still the state being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    AnimatorStateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    /// A clip is named after its state. Inside an event it is the clip that raised the event.
    std::string_view CurrentClipName(int layer = 0) const;

    /// Applies plays and triggers, advances by `seconds` times the speed, writes the pose and raises the events.
    /// It may be called at any time, with 0 too.
    void Update(float seconds);
    /// The frame's pass: updates every enabled animator by its own clock.
    static void UpdateEnabled();
    bool IsInitialized() const;
    /// Goes back to the default states and parameter values.
    void Rebind();

    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDeactivate() override;

private:
    /// Null with no controller.
    AnimatorPlayback* Playing() const;
    std::string DescribeStates() const;

    Asset<AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;
    /// Shared with whatever is under way in it, whose hooks and events may replace it.
    mutable std::shared_ptr<AnimatorPlayback> playback;
};

}  // namespace engine
