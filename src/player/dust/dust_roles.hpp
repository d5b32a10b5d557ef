#pragma once

#include "util/maths/min_max.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class Dust;

/// A vacuum that pieces fly into. It hears of its flights through `DustManager`.
class IDustSweeper {
public:
    virtual ~IDustSweeper() = default;

    virtual void OnSweepStart(Dust& dust) = 0;
    /// After success or failure, or alone when the piece left play in flight.
    virtual void OnSweepEnd(Dust& dust) = 0;
    virtual void OnSweepSuccess(Dust& dust) = 0;
    virtual void OnSweepFailed(Dust& dust) = 0;

    /// The point that bends the flight.
    virtual Vector3 ControlPosition() const = 0;
    virtual Vector3 NozzlePosition() const = 0;
    /// A flight succeeds when it comes near this.
    virtual Vector3 DistanceRootPosition() const = 0;
};

/// Something that holds pieces in a whirl.
class IDustCatcher {
public:
    virtual ~IDustCatcher() = default;

    virtual float TargetBagRadius() const = 0;
    /// The centre of the whirl.
    virtual Ref<Transform> CatcherAnchor() const = 0;
    /// Each piece draws its orbit speed from this.
    virtual MinMax CycronSpeedRange() const = 0;
};

}  // namespace kelbot
