/*
 * Registers the tuning asset's fields and, on loading or after an edit, sends a message that
 * carries the asset itself.
 */
#include "player/robot/kelbot_settings.hpp"

#include "core/contracts/robot_messages.hpp"

namespace kelbot {

ENGINE_TYPE(KelbotSettings, DataAsset) {
    type.FIELD(mass).FIELD(walkSpeed).FIELD(walkToMarkerSpeed).FIELD(sweepWalkSpeed);
    type.FIELD(sweepRange).FIELD(sweepScanRange).FIELD(dustSweepPerSecond).FIELD(defaultFace);
}

void KelbotSettings::OnValidate() const { KelbotSettingsChangedEventMessage::Trigger(this); }

}  // namespace kelbot
