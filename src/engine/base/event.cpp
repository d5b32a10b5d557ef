/*
 * Stores an event's listeners, both those added by code and the authored ones bound by content,
 * and calls them when the event is raised. Changes go through Edit, which copies the list first if
 * someone else shares it, so a raise in progress keeps walking the list it began with. Authored
 * listeners keep a Binding in their closure; ReadBindings makes it from nodes and CopyBindings
 * duplicates it for another object.
 */
#include "engine/base/event.hpp"

#include <algorithm>
#include <optional>

#include "engine/base/log.hpp"
#include "engine/base/type_info.hpp"

namespace engine {
namespace {

/// A call that content bound to an event.
struct Binding {
    // Looked up by name on the receiver again at each call.
    std::string operation;
    /// Absent when the event's own arguments are passed on.
    std::optional<Arguments> constants;
};

bool TakesEventArguments(const Operation& operation, std::span<const std::type_info* const> arguments) {
    // The count must match as well as each type, in order.
    return std::ranges::equal(operation.parameters, arguments,
                              [](const auto& parameter, const auto* type) { return *parameter.pointerType == *type; });
}

}  // namespace

void EventBase::Remove(ListenerId id) {
    if (listeners) std::erase_if(Edit(), [&](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveAll(const Object* receiver) {
    // Listeners bound by content stay, even when they have the same receiver.
    if (!listeners || !receiver) return;
    std::erase_if(Edit(),
                  [&](const Listener& listener) { return !listener.authored && listener.receiver == receiver; });
}

void EventBase::Clear() {
    if (listeners) std::erase_if(Edit(), [](const Listener& listener) { return !listener.authored; });
}

// Listeners that have expired but are still in the list do not count.
bool EventBase::HasListeners() const { return listeners && !std::ranges::all_of(*listeners, &Listener::Expired); }

void EventBase::ReadBindings(const Node& node, LoadContext& context, std::span<const std::type_info* const> arguments) {
    // Reading replaces the earlier authored listeners and leaves those that code added.
    std::erase_if(Edit(), [](const Listener& listener) { return listener.authored; });

    // A single map is accepted as a list of one binding.
    for (const Node& item : node.IsMap() ? std::vector{node} : node.Items()) {
        item.AllowKeys({"target", "call", "with"});
        const Node& call = item.At("call");
        const Node* given = item.Find("with");
        const Node* path = item.Find("target");

        const auto offersCall = [&](Object& object) { return bool(Reflected::Of(object).FindOperation(call.Text())); };
        Object& target = context.Resolve(path ? *path : Node::Plain(".").PlaceAt(call), offersCall,
                                         "component with the operation '" + call.Text() + "'");
        const Operation& operation = *Reflected::Of(target).FindOperation(call.Text()).operation;

        Binding binding{call.Text(), {}};
        // An operation without parameters on an event with one argument fails the match, so it
        // gets constants built from an empty node instead of the raised argument.
        if (given || !TakesEventArguments(operation, arguments)) {
            binding.constants.emplace(operation, given ? *given : Node().PlaceAt(call), context);
        }

        Listener listener;
        // The lambda captures nothing and finds its state through self, so a copied listener works
        // with its own receiver and closure. The cast relies on authored listeners always holding
        // a Binding.
        listener.call = [](const Listener& self, void* const* raised) {
            const auto& bound = *static_cast<const Binding*>(self.closure.get());
            Reflected::Of(*self.receiver)
                .FindOperation(bound.operation)
                .Call(bound.constants ? bound.constants->Pointers() : raised);
        };
        listener.receiver = &target;
        listener.closure = std::make_shared<Binding>(std::move(binding));
        listener.authored = true;
        Append(std::move(listener));
    }
}

void EventBase::CopyBindings(const EventBase& from, const Remap& remap) {
    if (!from.listeners) return;
    for (Listener listener : *from.listeners) {
        if (!listener.authored || listener.Expired()) continue;
        // The copy gets its own Binding, so remapping its constants leaves the source event as it
        // was.
        auto binding = std::make_shared<Binding>(*static_cast<const Binding*>(listener.closure.get()));
        if (binding->constants) binding->constants = binding->constants->Copy(remap);
        listener.receiver = remap(listener.receiver);
        listener.closure = std::move(binding);
        Append(std::move(listener));
    }
}

ListenerId EventBase::Append(Listener listener) {
    // One counter serves all events, and the first id is 1.
    static std::uint32_t lastId = 0;
    listener.id = ListenerId{++lastId};
    std::vector<Listener>& list = Edit();
    // Expired listeners are cleared out here, whenever a new one is added.
    std::erase_if(list, [](const Listener& other) { return other.Expired(); });
    return list.emplace_back(std::move(listener)).id;
}

void EventBase::RemoveMethod(const void* target, detail::MemberBytes method) {
    if (!listeners) return;
    // Searches from the back, so if a method was added twice, only the latest addition goes.
    const auto found = std::find_if(listeners->rbegin(), listeners->rend(), [&](const Listener& listener) {
        return listener.target == target && listener.method == method;
    });
    if (found != listeners->rend()) Remove(found->id);
}

void EventBase::Raise(void* const* arguments) const {
    // A listener may change this event, or destroy it.
    const std::shared_ptr<const std::vector<Listener>> snapshot = listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        // Checked just before each call, because an earlier listener may have destroyed this one's
        // receiver. One that was merely removed during the raise is still called this time, and
        // one that was added waits for the next.
        if (listener.Expired()) continue;
        try {
            listener.call(listener, arguments);
        } catch (...) {
            // The exception is logged with the receiver, and the remaining listeners still run.
            Log::CurrentException(listener.receiver);
        }
    }
}

std::vector<EventBase::Listener>& EventBase::Edit() {
    if (!listeners) {
        listeners = std::make_shared<std::vector<Listener>>();
    } else if (listeners.use_count() > 1) {
        // During a raise the snapshot is a second owner, so the change goes to a fresh copy and
        // the loop's iterators stay valid.
        listeners = std::make_shared<std::vector<Listener>>(*listeners);
    }
    return *listeners;
}

}  // namespace engine
