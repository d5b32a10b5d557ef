/*
 * Packs a shake's duration and direction into one message and sends it.
 */
#include "core/contracts/camera_shake_event.hpp"

namespace kelbot {

void CameraShakeEvent::Trigger(float time, Vector3 vector) { EventMessageManager::Send(CameraShakeEvent{time, vector}); }

}  // namespace kelbot
