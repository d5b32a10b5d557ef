#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
}

namespace kelbot {

/// The ripple under a finger. It is free for the next tap whenever its object is inactive.
class TapMarkerEffect : public Component {
public:
    static void Describe(Type<TapMarkerEffect>& type);

    void OnTap(Vector2 localpos);
    /// The event at the end of the state "tap".
    void _IdolAnimStart() { GetObject().SetActive(false); }

    Ref<Animator> animator;
};

}  // namespace kelbot
