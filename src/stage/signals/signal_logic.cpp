/*
 * Combines, delays and remembers signals, passing each result to an output sender. The AND gate
 * reads both inputs from the hub once a frame on demand, while the delay base and the memory act
 * on changes, comparing each signal with the last one they heard.
 */
#include "stage/signals/signal_logic.hpp"

#include "stage/signals/signal_event_manager.hpp"

namespace kelbot {

ENGINE_TYPE(SignalLogicAnd, Component) { type.FIELD(inputA).FIELD(inputB).FIELD(output); }

void SignalLogicAnd::OnFrame() {
    // Taking the flag down here merges several requests into one send, made with the inputs as
    // they stand now.
    if (!std::exchange(delayExecute, false)) return;
    SignalEventManager& hub = *SignalEventManager::Instance();
    output->TriggerSignal(SignalUtil::And(hub.GetSignal(inputA->Channel()), hub.GetSignal(inputB->Channel())));
}

ENGINE_TYPE(SignalLogicDelayBase, Component) { type.FIELD(input).FIELD(output); }

void SignalLogicDelayBase::Receive(Signal signal, Signal rising, float delay, float& timeRemain) {
    // Repeats are dropped, since receivers hear every message; otherwise each one would restart
    // the countdown.
    if (std::exchange(lastSignalReceived, signal) == signal) return;
    if (signal == rising) {
        Send(Signal::Active);
    } else {
        timeRemain = delay;
    }
}

void SignalLogicDelayBase::CountDown(float& timeRemain) {
    if (timeRemain <= 0) return;
    // Clamping to exactly 0 makes the test below hold once, and later calls return above. A delay
    // of 0.5 s with frames of 0.25 s sends `Inactive` on the second call.
    timeRemain = std::max(timeRemain - Time::Delta(), 0.f);
    if (timeRemain == 0) Send(Signal::Inactive);
}

ENGINE_TYPE(SignalLogicBuffer, SignalLogicDelayBase) { type.FIELD(bufferTime).FIELD(autoRename); }

bool SignalLogicBuffer::Rename() {
    if (!autoRename || !input || !output) return false;
    const std::string name = Format("SignalLogicBuffer ({0} -> {1})", input->Channel(), output->Channel());
    // True is returned only for a real change, so calling again with the same channels reports
    // nothing.
    if (name == GetObject().Name()) return false;
    GetObject().SetName(name);
    return true;
}

ENGINE_TYPE(SignalLogicFilter, SignalLogicDelayBase) { type.FIELD(filterTime); }

ENGINE_TYPE(SignalLogicMemory, Component) { type.FIELD(input).FIELD(reset).FIELD(output); }

void SignalLogicMemory::OnSignalChangedResetChannel(Signal signal) {
    // Acts on the change to `Active` only. `Inactive` is still recorded, which readies the next
    // reset to send `lastInput` again.
    if (std::exchange(lastReset, signal) != signal && signal == Signal::Active) output->TriggerSignal(lastInput);
}

}  // namespace kelbot
