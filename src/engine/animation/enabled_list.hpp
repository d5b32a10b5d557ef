#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/prefetch.hpp"

namespace engine {

/// The enabled components of one class, in the order enabled, for a phase of the frame to visit.
template <class T>
class EnabledList {
public:
    static void Add(T& component) { Members().push_back(&component); }
    static void Remove(T& component) { std::ranges::replace(Members(), &component, nullptr); }

    /// Also visits those that join meanwhile, so that nothing is drawn before its first update. `prefetch` is given
    /// each member a little before its visit, to ask for what the visit will read beyond the member and its object:
    /// with a depth of 0, then 1 and 2 nearer the visit, each for what lies behind what the one before asked for.
    template <class F, class P = void (*)(const T&, int)>
    static void ForEach(F visit, P prefetch = [](const T&, int) {}) {
        std::vector<T*>& members = Members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i + 2 * kPrefetchAhead < members.size() && members[i + 2 * kPrefetchAhead]) {
                Prefetch(members[i + 2 * kPrefetchAhead], sizeof(T));
            }
            if (i + kPrefetchAhead < members.size()) {
                if (const T* ahead = members[i + kPrefetchAhead]) {
                    Prefetch(&ahead->GetObject(), sizeof(SceneObject));
                    prefetch(*ahead, 0);
                }
            }
            if (i + 2 * kPrefetchAhead / 3 < members.size()) {
                if (const T* ahead = members[i + 2 * kPrefetchAhead / 3]) prefetch(*ahead, 1);
            }
            if (i + kPrefetchAhead / 3 < members.size()) {
                if (const T* ahead = members[i + kPrefetchAhead / 3]) prefetch(*ahead, 2);
            }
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
