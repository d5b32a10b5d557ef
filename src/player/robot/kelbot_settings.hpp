#pragma once

#include "core/contracts/face.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// The robot's tuning. Speeds are in units per second.
class KelbotSettings : public DataAsset {
public:
    static void Describe(Type<KelbotSettings>& type);

    /// To be called after an edit: the robots that use this asset apply it again.
    void OnValidate() const;

    float mass = 25;
    float walkSpeed = 3;
    float walkToMarkerSpeed = 3;
    float sweepWalkSpeed = 1;
    float sweepRange = 4;
    float sweepScanRange = 4;
    int dustSweepPerSecond = 25;
    Face defaultFace = Face::Right;

private:
    void OnLoaded() override { OnValidate(); }
};

}  // namespace kelbot
