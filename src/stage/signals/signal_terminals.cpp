/*
 * A sender notes the signal it is given and posts it with its channel number. A receiver,
 * registered with the manager while enabled, drops messages for other channels and repeats of its
 * last signal, then hands the change to its listeners.
 */
#include "stage/signals/signal_terminals.hpp"

#include "stage/signals/signal_event_manager.hpp"

namespace kelbot {

ENGINE_TYPE(SignalEventSender, Component) { type.FIELD(_channel).READABLE(lastSend).OPERATION(TriggerSignal); }

void SignalEventSender::SetChannel(int channel) {
    if (channel == _channel) return;
    // The exchange stores the new channel before the message goes out: from 2 to 5, the field
    // already reads 5 while the message carries 2 and 5.
    SignalReceiverChannelChangedEventMessage::Trigger(this, std::exchange(_channel, channel), channel);
}

void SignalEventSender::TriggerSignal(Signal signal) {
    lastSend = signal;
    SignalEventMessage::Trigger(_channel, signal, this);
}

ENGINE_TYPE(SignalEventReceiver, Component) {
    type.FIELD(_channel).FIELD(_isHiddenInEditorNetworkView).READABLE(lastReveived);
}

void SignalEventReceiver::SetChannel(int channel) {
    if (channel == _channel) return;
    SignalReceiverChannelChangedEventMessage::Trigger(this, std::exchange(_channel, channel), channel);
}

void SignalEventReceiver::OnSignalChanged(int channel, Signal signal) {
    if (channel != _channel || signal == lastReveived) return;
    // Stored before the calls, so a listener that brings the same signal back ends at the check
    // above.
    lastReveived = signal;
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        if (listeners[i]) listeners[i]->OnSignalReceived(signal);
    }
}

void SignalEventReceiver::OnEnable() {
    SignalEventManager::Instance()->Register(this);
    GetComponents<ISignalEventReceiveListener>(listeners);
}

void SignalEventReceiver::OnDisable() { SignalEventManager::Instance()->Unregister(this); }

}  // namespace kelbot
