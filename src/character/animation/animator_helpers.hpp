#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
}  // namespace engine

namespace kelbot {

/// Makes a pair of animated eyes look at a point.
class AnimatorEyeController : public Component {
public:
    static void Describe(Type<AnimatorEyeController>& type);

    Ref<Animator> animator;
    Ref<Transform> eyeCenter;
    /// Without one the eyes look straight ahead.
    Ref<Transform> lookAt;
    /// The eyes are turned fully toward anything further away than 1 / sharpness.
    float sharpness = 1;
    float blend = 1;
    bool isIdle = false;

private:
    void OnFrame() override;
};

/// Holds the animator on the same object at a playback speed.
class AnimatorHelper : public Component {
public:
    static void Describe(Type<AnimatorHelper>& type);

    bool doNothing = true;
    bool overrideSpeed = false;
    float speed = 1;

private:
    void OnFrame() override;
};

}  // namespace kelbot
