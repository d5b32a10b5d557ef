#pragma once

#include <cstddef>
#include <vector>

namespace kelbot {

class SubscriberList;

/// A place in the list of one message type. An object has one for each type it hears. It leaves the list when it is
/// destroyed, so that a forgotten subscription cannot dangle.
class Subscription {
public:
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

protected:
    Subscription() = default;
    ~Subscription();

private:
    friend class SubscriberList;

    SubscriberList* subscribedTo = nullptr;
};

/// Those who hear one message type, in the order they joined. Both buses are made of these.
class SubscriberList {
public:
    SubscriberList() = default;
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;
    ~SubscriberList();

    bool Contains(const Subscription& subscription) const { return subscription.subscribedTo == this; }
    int Count() const;
    /// The subscriptions in every list, of both buses.
    static int TotalCount() { return total; }
    /// Joining twice and leaving without having joined do nothing.
    void Add(Subscription& subscription);
    void Remove(Subscription& subscription);

    /// Visits those who are in the list now and have not left when their turn comes.
    template <class Visit>
    void WalkSnapshot(Visit visit) {
        const PositionLock lock(*this);
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (entries[i]) visit(*entries[i]);
        }
    }

    /// Visits by position in the list as it changes: newcomers are reached, and a removal shifts the rest down.
    template <class Visit>
    void WalkLive(Visit visit) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i]) visit(*entries[i]);
        }
    }

private:
    /// While one exists, a removal leaves a gap and nobody changes position.
    class PositionLock {
    public:
        explicit PositionLock(SubscriberList& list) : list(list) { ++list.locks; }
        ~PositionLock() {
            if (--list.locks == 0 && list.gaps > 0) list.CloseGaps();
        }

    private:
        SubscriberList& list;
    };

    void CloseGaps();

    static inline constinit int total = 0;

    std::vector<Subscription*> entries;
    int locks = 0;
    int gaps = 0;
};

}  // namespace kelbot
