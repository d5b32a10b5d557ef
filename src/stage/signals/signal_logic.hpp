#pragma once

#include "stage/signals/signal_terminals.hpp"

namespace kelbot {

/// Sends whether both input channels are active, in the frame after either changes. Like every gate, it shares an
/// object with its input receivers.
class SignalLogicAnd : public Component, public ISignalEventReceiveListener {
public:
    static void Describe(Type<SignalLogicAnd>& type);

    void OnSignalReceived(Signal) override { delayExecute = true; }

    Ref<SignalEventReceiver> inputA;
    Ref<SignalEventReceiver> inputB;
    Ref<SignalEventSender> output;

private:
    void OnFrame() override;

    bool delayExecute = false;
};

/// A gate whose output rises at once on one input value, and falls some time after the other.
class SignalLogicDelayBase : public Component {
public:
    static void Describe(Type<SignalLogicDelayBase>& type);

    Ref<SignalEventReceiver> input;
    Ref<SignalEventSender> output;
    Signal lastSignalReceived = Signal::Inactive;
    Signal lastSignalSent = Signal::Inactive;

protected:
    /// A rise does not cancel a countdown that is running.
    void Receive(Signal signal, Signal rising, float delay, float& timeRemain);
    void CountDown(float& timeRemain);

private:
    void OnEnable() override { lastSignalReceived = lastSignalSent = Signal::Inactive; }
    void Send(Signal signal) { output->TriggerSignal(lastSignalSent = signal); }
};

/// Stays active for `bufferTime` after its input falls.
class SignalLogicBuffer : public SignalLogicDelayBase, public ISignalEventReceiveListener {
public:
    static void Describe(Type<SignalLogicBuffer>& type);

    void OnSignalReceived(Signal signal) override { Receive(signal, Signal::Active, bufferTime, bufferTimeRemain); }
    /// Names the object after its channels, if `autoRename` is set. True when that changed the name.
    bool Rename();

    float bufferTime = 5;
    float bufferTimeRemain = 0;
    bool autoRename = false;

private:
    void OnFrame() override { CountDown(bufferTimeRemain); }
};

/// An inverter whose falling output is delayed. It is no listener: only code can feed it.
class SignalLogicFilter : public SignalLogicDelayBase {
public:
    static void Describe(Type<SignalLogicFilter>& type);

    void OnSignalChanged(Signal signal) { Receive(signal, Signal::Inactive, filterTime, filterTimeRemain); }

    float filterTime = 5;
    float filterTimeRemain = 0;

private:
    void OnFrame() override { CountDown(filterTimeRemain); }
};

/// A latch that sends its last input when the reset channel rises. It is no listener: only code can feed it.
class SignalLogicMemory : public Component {
public:
    static void Describe(Type<SignalLogicMemory>& type);

    void OnSignalChangedInputChannel(Signal signal) { lastInput = signal; }
    void OnSignalChangedResetChannel(Signal signal);

    Ref<SignalEventReceiver> input;
    Ref<SignalEventReceiver> reset;
    Ref<SignalEventSender> output;
    Signal lastInput = Signal::Inactive;
    Signal lastReset = Signal::Inactive;
};

}  // namespace kelbot
