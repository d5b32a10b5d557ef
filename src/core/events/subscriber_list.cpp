/*
 * Keeps both ends of a subscription in step: the list points to its members, each member points
 * back, and whichever dies first clears the other's pointer.
 */
#include "core/events/subscriber_list.hpp"

#include <algorithm>

namespace kelbot {

Subscription::~Subscription() {
    if (subscribedTo) subscribedTo->Remove(*this);
}

SubscriberList::~SubscriberList() {
    total -= Count();
    for (Subscription* subscription : entries) {
        if (subscription) subscription->subscribedTo = nullptr;
    }
}

int SubscriberList::Count() const { return static_cast<int>(entries.size()) - gaps; }

void SubscriberList::Add(Subscription& subscription) {
    if (Contains(subscription)) return;
    entries.push_back(&subscription);
    subscription.subscribedTo = this;
    ++total;
}

void SubscriberList::Remove(Subscription& subscription) {
    if (!Contains(subscription)) return;
    subscription.subscribedTo = nullptr;
    *std::ranges::find(entries, &subscription) = nullptr;
    ++gaps;
    --total;
    // During a snapshot walk the gap stays, so that positions hold; the last lock to end closes
    // it.
    if (locks == 0) CloseGaps();
}

void SubscriberList::CloseGaps() {
    std::erase(entries, nullptr);
    gaps = 0;
}

}  // namespace kelbot
