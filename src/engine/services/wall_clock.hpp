#pragma once

#include <chrono>

namespace engine {

/// The date and time of the world outside. The simulation never reads it.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;
    virtual TimePoint Now() const { return std::chrono::system_clock::now(); }
};

/// A clock that stands still until it is moved.
class ManualWallClock : public WallClock {
public:
    explicit ManualWallClock(TimePoint start) : now(start) {}
    TimePoint Now() const override { return now; }

    TimePoint now;
};

}  // namespace engine
