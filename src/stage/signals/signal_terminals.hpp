#pragma once

#include "stage/signals/signal.hpp"

namespace kelbot {

/// Puts a signal on its channel, whenever it is told to.
class SignalEventSender : public Component, public ISignalSender {
public:
    static void Describe(Type<SignalEventSender>& type);

    int Channel() const override { return _channel; }
    void SetChannel(int channel) override;
    void TriggerSignal(Signal signal) override;
    Signal GetLastSend() const override { return lastSend; }

private:
    int _channel = 0;
    Signal lastSend = Signal::Inactive;
};

/// Passes the changes of its channel to the listeners on its object. It learns the channel's state only with the
/// first message after it is enabled.
class SignalEventReceiver : public Component, public ISignalReceiver {
public:
    static void Describe(Type<SignalEventReceiver>& type);

    int Channel() const override { return _channel; }
    void SetChannel(int channel) override;
    void OnSignalChanged(int channel, Signal signal) override;
    bool isHiddenInEditorNetworkView() const { return _isHiddenInEditorNetworkView; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _channel = 0;
    Signal lastReveived = Signal::Inactive;
    std::vector<Ref<ISignalEventReceiveListener>> listeners;
    bool _isHiddenInEditorNetworkView = false;
};

}  // namespace kelbot
