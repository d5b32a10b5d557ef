#pragma once

#include "util/prelude.hpp"

/// The waits that routines share. A wait is a plain value, so sharing one takes no table.
namespace kelbot::CachedWaitFor {

inline constexpr RoutineWait waitForEndOfFrame = EndOfFrame();
inline constexpr RoutineWait waitForFixedUpdate = NextFixedStep();
inline constexpr RoutineWait waitFor1Seconds = Seconds(1);
inline constexpr RoutineWait waitFor10Seconds = Seconds(10);

constexpr RoutineWait GetCachedWaitForSeconds(float time) { return Seconds(time); }

}  // namespace kelbot::CachedWaitFor
