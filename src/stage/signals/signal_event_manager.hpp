#pragma once

#include "core/events/event_message_manager.hpp"
#include "stage/signals/signal.hpp"
#include "util/containers/list_dictionary.hpp"

namespace kelbot {

/// The hub of the signal network. A channel is active while any of its senders last sent `Active`.
class SignalEventManager : public IEventMessageSubscriber<SignalEventMessage>,
                           public IEventMessageSubscriber<SignalReceiverChannelChangedEventMessage> {
public:
    struct Channel {
        Signal signal = Signal::Inactive;
        /// By instance id: a sender that is destroyed while active keeps its channel so.
        std::vector<std::uint32_t> currentActiveSenders;
    };

    static SignalEventManager* Instance() { return &RunState<SignalEventManager>::Get(); }
    SignalEventManager();

    void Register(ISignalReceiver* receiver) { receivers.AddElementIfNotExists(receiver->Channel(), receiver); }
    void Unregister(ISignalReceiver* receiver);
    Signal GetSignal(int channel) { return channels[channel].signal; }
    /// Forgets every channel's state; the receivers stay.
    void ResetSignalDatabase() { channels.clear(); }

    void OnEvent(SignalEventMessage message) override;
    void OnEvent(SignalReceiverChannelChangedEventMessage message) override;

private:
    ListDictionary<int, Ref<ISignalReceiver>> receivers;
    std::map<int, Channel> channels;
};

}  // namespace kelbot
