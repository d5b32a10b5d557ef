/*
 * Routes signals from senders to the receivers on the same channel. The `Trigger` functions post
 * messages, which the hub receives through its subscriptions; it updates the channel's set of
 * active senders, then tells the receivers the combined state. Channel messages keep the receiver
 * lists in step as receivers move.
 */
#include "stage/signals/signal_event_manager.hpp"

#include "util/errors/exeption_helper.hpp"

namespace kelbot {
namespace {

template <class Message>
void Send(const Message& message) {
    SignalEventManager::Instance();  // It subscribes on first use, and must not miss this.
    EventMessageManager::Send(message);
}

}  // namespace

ENGINE_ENUM(Signal, Inactive, Active);

Color SignalUtil::GetGUIColor(Signal signal) {
    switch (signal) {
        case Signal::Active: return {0.8f, 1, 0.8f};
        case Signal::Inactive: return {1, 0.8f, 0.8f};
    }
    // Reached only by a value outside the enum.
    ExeptionHelper::InvalidSwitch("signal", signal);
}

void SignalEventMessage::Trigger(int channel, Signal signal, ISignalSender* sender) {
    Send(SignalEventMessage{channel, signal, sender});
}

void SignalReceiverChannelChangedEventMessage::Trigger(ISignalReceiver* receiver, int oldChannel, int newChannel) {
    Send(SignalReceiverChannelChangedEventMessage{receiver, nullptr, oldChannel, newChannel});
}

void SignalReceiverChannelChangedEventMessage::Trigger(ISignalSender* sender, int oldChannel, int newChannel) {
    Send(SignalReceiverChannelChangedEventMessage{nullptr, sender, oldChannel, newChannel});
}

SignalEventManager::SignalEventManager() {
    EventMessageManager::StartSubscribe<SignalEventMessage>(this);
    EventMessageManager::StartSubscribe<SignalReceiverChannelChangedEventMessage>(this);
}

void SignalEventManager::Unregister(ISignalReceiver* receiver) {
    // Looks the receiver up under its present channel, so that must still be the one it is listed
    // under.
    receivers.RemoveElementAndRemoveListIfEmpty(receiver->Channel(), receiver);
}

void SignalEventManager::OnEvent(SignalEventMessage message) {
    Channel& channel = channels[message.channel];
    // Erasing first keeps each sender in the list at most once, however often it repeats `Active`.
    // If A and B are active and A sends `Inactive`, B remains and the channel stays active; when B
    // follows, it turns inactive.
    std::erase(channel.currentActiveSenders, message.sender.InstanceId());
    if (message.signal == Signal::Active) channel.currentActiveSenders.push_back(message.sender.InstanceId());
    // Kept in a local, so that every receiver in this round hears the same state even if one of
    // them sends on this channel again.
    const Signal state = channel.signal = SignalUtil::ToSignal(!channel.currentActiveSenders.empty());

    // By index, since a listener may send in its turn.
    const auto listening = receivers.TryGetValue(message.channel);
    for (std::size_t i = 0; listening && i < listening->size(); ++i) {
        if (ISignalReceiver* receiver = (*listening)[i]) receiver->OnSignalChanged(message.channel, state);
    }
}

void SignalEventManager::OnEvent(SignalReceiverChannelChangedEventMessage message) {
    // Only receivers are listed by channel, so a sender's move changes nothing here.
    if (!message.receiver) return;
    receivers.RemoveElementAndRemoveListIfEmpty(message.oldChannel, message.receiver);
    receivers.AddElementIfNotExists(message.newChannel, message.receiver);
}

}  // namespace kelbot
