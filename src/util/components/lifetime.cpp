/*
 * Refreshes the remaining time before testing it; exactly 0 is not yet a timeout.
 */
#include "util/components/lifetime.hpp"

namespace kelbot {

ENGINE_TYPE(Lifetime, Component) { type.FIELD(timeLength).READABLE(timeRemain).FIELD(onTimeout).OPERATION(Initialize); }

void Lifetime::OnFrame() {
    CalcTimeRemain();
    if (timeRemain < 0) OnTimeout();
}

}  // namespace kelbot
