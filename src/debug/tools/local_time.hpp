#pragma once

#include <ctime>

#include "engine/services/services.hpp"

namespace kelbot {

inline std::time_t WallClockSeconds() {
    return std::chrono::system_clock::to_time_t(engine::Services::Get().clock->Now());
}

/// The date and time that the machine's own time zone gives a moment.
inline std::tm LocalTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

}  // namespace kelbot
