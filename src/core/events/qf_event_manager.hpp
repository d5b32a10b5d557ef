#pragma once

#include "core/events/subscriber_list.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class QFEventListenerBase : public Subscription {};

/// Hears one type of the framework's events. A class derives from it once for each type.
template <class T>
class QFEventListener : public QFEventListenerBase {
public:
    virtual ~QFEventListener() = default;
    virtual void OnQFEvent(T eventType) = 0;
};

/// The platformer framework's event bus: synchronous, in order of registration.
class QFEventManager {
public:
    template <class T>
    static void AddListener(QFEventListener<T>* listener) {
        if (!SubscriptionExists(listener)) _subscribersList<T>->Add(*listener);
    }

    template <class T>
    static void RemoveListener(QFEventListener<T>* listener) {
        _subscribersList<T>->Remove(*listener);
    }

    /// Unlike the message bus this walks the live list: whoever joins meanwhile hears this event, and a listener
    /// that removes itself makes the next one miss it.
    template <class T>
    static void TriggerEvent(T newEvent) {
        _subscribersList<T>->WalkLive(
            [&](Subscription& listener) { static_cast<QFEventListener<T>&>(listener).OnQFEvent(newEvent); });
    }

private:
    template <class T>
    static bool SubscriptionExists(const QFEventListener<T>* receiver) {
        return _subscribersList<T>->Contains(*receiver);
    }

    template <class T>
    static inline constinit RunState<SubscriberList> _subscribersList{};
};

/// `QFEventStartListening<VantorEngineEvent>(this)` when enabled, and the twin when disabled.
namespace EventRegister {

template <class EventType>
void QFEventStartListening(QFEventListener<EventType>* caller) {
    QFEventManager::AddListener(caller);
}

template <class EventType>
void QFEventStopListening(QFEventListener<EventType>* caller) {
    QFEventManager::RemoveListener(caller);
}

}  // namespace EventRegister
}  // namespace kelbot
