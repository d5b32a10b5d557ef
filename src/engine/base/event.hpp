#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/ref.hpp"

namespace engine {

class LoadContext;
class Node;
class Remap;

namespace detail {
/// A pointer to member with its type erased.
struct MemberBytes {
    MemberBytes() = default;
    template <class Member>
    explicit MemberBytes(Member member) {
        static_assert(sizeof member <= sizeof bytes);
        std::memcpy(bytes.data(), &member, sizeof member);
    }
    template <class Member>
    Member As() const {
        Member member;
        std::memcpy(&member, bytes.data(), sizeof member);
        return member;
    }
    bool operator==(const MemberBytes&) const = default;

    std::array<char, 2 * sizeof(void*)> bytes{};
};
}  // namespace detail

/// Names one listener, for removing a lambda again.
enum class ListenerId : std::uint32_t { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    void Remove(ListenerId id);
    /// Removes all that `receiver` added, methods and lambdas.
    void RemoveAll(const Object* receiver);
    /// Removes every listener that code added. The calls that content bound stay.
    void Clear();
    bool HasListeners() const;

    /// Replaces the calls that content bound. `arguments` are the event's own, each as a pointer type.
    void ReadBindings(const Node& node, LoadContext& context, std::span<const std::type_info* const> arguments);
    void CopyBindings(const EventBase& from, const Remap& remap);

protected:
    struct Listener {
        void (*call)(const Listener&, void* const* arguments) = nullptr;
        /// Never assigned for a listener that lives as long as the event.
        Ref<const Object> receiver;
        void* target = nullptr;
        detail::MemberBytes method;
        std::shared_ptr<void> closure;
        ListenerId id = ListenerId::None;
        bool authored = false;

        bool Expired() const { return receiver.InstanceId() != 0 && !receiver; }
    };

    ListenerId Append(Listener listener);
    void RemoveMethod(const void* target, detail::MemberBytes method);
    void Raise(void* const* arguments) const;

private:
    std::vector<Listener>& Edit();

    /// Shared with every raise under way, and copied if it must change meanwhile.
    std::shared_ptr<std::vector<Listener>> listeners;
};

/// Calls its listeners in the order added, as they stood when it was raised, without allocating. A listener is
/// dropped when its receiver is destroyed. An error in one is logged, and the others are still called.
template <class... Args>
class Event : public EventBase {
public:
    template <class Receiver, class Owner, class Result, class... Parameters>
    ListenerId Add(Receiver* receiver, Result (Owner::*method)(Parameters...)) {
        Listener listener;
        listener.call = [](const Listener& self, void* const* arguments) {
            Apply(arguments, std::index_sequence_for<Args...>{}, [&](auto&... values) {
                (static_cast<Owner*>(self.target)->*self.method.template As<decltype(method)>())(values...);
            });
        };
        if constexpr (std::is_convertible_v<Receiver*, const Object*>) listener.receiver = receiver;
        listener.target = static_cast<Owner*>(receiver);
        listener.method = detail::MemberBytes(method);
        return Append(std::move(listener));
    }

    /// Adds a lambda that is dropped with `receiver`.
    template <class F>
    requires(!std::is_member_pointer_v<F>) ListenerId Add(const Object* receiver, F function) {
        Listener listener;
        listener.call = [](const Listener& self, void* const* arguments) {
            Apply(arguments, std::index_sequence_for<Args...>{}, *static_cast<F*>(self.closure.get()));
        };
        listener.receiver = receiver;
        listener.closure = std::make_shared<F>(std::move(function));
        return Append(std::move(listener));
    }

    /// Adds a lambda that stays until it is removed.
    template <class F>
    ListenerId Add(F function) {
        return Add(static_cast<const Object*>(nullptr), std::move(function));
    }

    using EventBase::Remove;
    /// Removes the latest listener added with this receiver and method.
    template <class Receiver, class Owner, class Result, class... Parameters>
    void Remove(Receiver* receiver, Result (Owner::*method)(Parameters...)) {
        RemoveMethod(static_cast<Owner*>(receiver), detail::MemberBytes(method));
    }

    void operator()(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        Raise(arguments);
    }

private:
    template <std::size_t... I, class F>
    static void Apply([[maybe_unused]] void* const* arguments, std::index_sequence<I...>, F&& function) {
        function(*static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
    }
};

}  // namespace engine
