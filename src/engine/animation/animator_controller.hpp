#pragma once

#include "engine/animation/track.hpp"

namespace engine {

/// One term of a transition's condition.
struct TransitionTerm {
    enum class Kind { Trigger, Parameter, ParameterSize, End, After };
    enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    Kind kind = Kind::Parameter;
    int parameter = -1;
    Comparison comparison = Comparison::NotEqual;
    float value = 0;

    bool Accepts(double given) const;
};

struct AnimatorTransition {
    std::vector<TransitionTerm> terms;
    int target = 0;
    /// Seconds.
    float fade = 0;

    bool UsesTrigger() const;
};

/// A call by name at some point of a clip.
struct AnimationEvent {
    float progress = 0;
    std::string path;
    std::string operation;
    Node argument;
    Node source;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;

    /// Seconds a pass at speed 1.
    float length = 0;
    float speed = 1;
    /// The parameter whose size multiplies the speed, or -1.
    int speedParameter = -1;
    bool loop = false;
    bool reverse = false;

    /// Positions in the controller's lists; the events are in order of time.
    std::vector<int> tracks, events;
    std::vector<AnimatorTransition> transitions;

    float Seconds() const { return length / speed; }
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    /// The parameter that takes the place of `weight`, or -1.
    int weightParameter = -1;
    bool hold = false;
    /// The first is the default.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    /// By short name or full path; null when there is none.
    const AnimatorState* Find(AnimatorName state) const;
};

/// The asset that an `Animator` plays: "Name.animator.yaml".
class AnimatorController {
public:
    explicit AnimatorController(const Node& document);

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
