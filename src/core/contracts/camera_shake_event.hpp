#pragma once

#include "core/events/event_message_manager.hpp"

namespace kelbot {

/// Shakes the stage camera for `time` seconds along the x and y of `vector`.
struct CameraShakeEvent {
    static void Trigger(float time, Vector3 vector);

    float time = 0;
    Vector3 vector;
};

}  // namespace kelbot
