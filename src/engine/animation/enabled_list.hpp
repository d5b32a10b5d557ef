#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// The enabled components of one class, in the order enabled, for a phase of the frame to visit.
template <class T>
class EnabledList {
public:
    static void Add(T& component) { Members().push_back(&component); }
    static void Remove(T& component) { std::ranges::replace(Members(), &component, nullptr); }

    /// Also visits those that join meanwhile, so that nothing is drawn before its first update.
    template <class F>
    static void ForEach(F visit) {
        std::vector<T*>& members = Members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            T* component = members[i];
            if (component && !component->GetObject().IsBeingDestroyed()) Guarded(component, [&] { visit(*component); });
        }
        std::erase(members, nullptr);
    }

private:
    static std::vector<T*>& Members() { return RunState<EnabledList>::Get().members; }

    std::vector<T*> members;
};

}  // namespace engine
