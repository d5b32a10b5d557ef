#pragma once

#include "core/events/subscriber_list.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class IEventMessageSubscriberBase : public Subscription {};

/// Hears one type of the game's messages. A class derives from it once for each type.
template <class TEventMessage>
class IEventMessageSubscriber : public IEventMessageSubscriberBase {
public:
    virtual ~IEventMessageSubscriber() = default;
    virtual void OnEvent(TEventMessage eventMessage) = 0;
};

/// The game's message bus: synchronous, in order of subscription, with no queue.
class EventMessageManager {
public:
    template <class TEventMessage>
    static void StartSubscribe(IEventMessageSubscriber<TEventMessage>* subscriber) {
        subscribers<TEventMessage>->Add(*subscriber);
    }

    template <class TEventMessage>
    static void EndSubscribe(IEventMessageSubscriber<TEventMessage>* subscriber) {
        subscribers<TEventMessage>->Remove(*subscriber);
    }

    /// Whoever leaves before its turn is skipped, and whoever joins meanwhile hears the next message.
    /// An error in a subscriber ends the delivery and reaches the sender.
    template <class TEventMessage>
    static void Send(TEventMessage eventMessage) {
        subscribers<TEventMessage>->WalkSnapshot([&](Subscription& subscriber) {
            static_cast<IEventMessageSubscriber<TEventMessage>&>(subscriber).OnEvent(eventMessage);
        });
    }

    template <class TEventMessage>
    static int SubscriberCount() {
        return subscribers<TEventMessage>->Count();
    }

private:
    template <class TEventMessage>
    static inline constinit RunState<SubscriberList> subscribers{};
};

/// `StartEventMessageSubscribe<DustSpawnEventMessage>(this)` when enabled, and the twin when disabled.
namespace EventMessageUtil {

template <class TEventMessage>
void StartEventMessageSubscribe(IEventMessageSubscriber<TEventMessage>* subscriber) {
    EventMessageManager::StartSubscribe(subscriber);
}

template <class TEventMessage>
void EndEventMessageSubscribe(IEventMessageSubscriber<TEventMessage>* subscriber) {
    EventMessageManager::EndSubscribe(subscriber);
}

}  // namespace EventMessageUtil
}  // namespace kelbot
