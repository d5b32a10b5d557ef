/*
 * Defines the two-state signal, the interfaces of those who send and hear it, and the messages
 * that link them. Senders and receivers know each other only by channel number. A signal message
 * carries a signal to the hub, and a channel message tells the hub that one end has moved.
 */
#pragma once

#include "util/prelude.hpp"

namespace kelbot {

enum class Signal { Inactive, Active };

class ISignalChannel {
public:
    virtual ~ISignalChannel() = default;
    virtual int Channel() const = 0;
    virtual void SetChannel(int channel) = 0;
};

// A sender has only its own last signal; the channel's state can differ while another sender holds
// it active.
class ISignalSender : public ISignalChannel {
public:
    virtual void TriggerSignal(Signal signal) = 0;
    virtual Signal GetLastSend() const = 0;
};

class ISignalReceiver : public ISignalChannel {
public:
    /// Comes for every message on the channel, whether or not it changed anything.
    virtual void OnSignalChanged(int channel, Signal signal) = 0;
};

/// Hears the changes of every receiver on its own object.
class ISignalEventReceiveListener {
public:
    virtual ~ISignalEventReceiveListener() = default;
    virtual void OnSignalReceived(Signal signal) = 0;
};

struct SignalEventMessage {
    static void Trigger(int channel, Signal signal, ISignalSender* sender);

    int channel = 0;
    Signal signal = Signal::Inactive;
    // Needed as an identity: the hub tracks active senders one by one, so that one going inactive
    // does not silence the others.
    Ref<ISignalSender> sender;
};

/// Exactly one of `receiver` and `sender` is set.
struct SignalReceiverChannelChangedEventMessage {
    static void Trigger(ISignalReceiver* receiver, int oldChannel, int newChannel);
    static void Trigger(ISignalSender* sender, int oldChannel, int newChannel);

    Ref<ISignalReceiver> receiver;
    Ref<ISignalSender> sender;
    // The hub takes the receiver off this channel's list before adding it to the new one, so a
    // wrong value leaves it listening on both.
    int oldChannel = 0;
    int newChannel = 0;
};

namespace SignalUtil {

constexpr Signal ToSignal(bool active) { return active ? Signal::Active : Signal::Inactive; }
constexpr bool IsActive(Signal signal) { return signal == Signal::Active; }
constexpr bool IsInactive(Signal signal) { return signal == Signal::Inactive; }
constexpr bool ToBool(Signal signal) { return IsActive(signal); }
constexpr Signal Invert(Signal signal) { return ToSignal(!IsActive(signal)); }
constexpr Signal And(Signal l, Signal r) { return ToSignal(IsActive(l) && IsActive(r)); }
constexpr Signal Or(Signal l, Signal r) { return ToSignal(IsActive(l) || IsActive(r)); }
Color GetGUIColor(Signal signal);

}  // namespace SignalUtil

}  // namespace kelbot
