#include "engine/host/offscreen.hpp"
#include "play/driver/driver.hpp"

namespace drive {

DRIVER_COMMAND(shot) {
    // Kept for the run, so that a series of shots decodes each picture once.
    RunState<Offscreen>::Get().Shot().WritePng(command.Rest(0));
}

}  // namespace drive
