#pragma once

#include <functional>

#include "util/containers/list_dictionary.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// Pairs identities with the free instances that are registered under a tag. The instances keep their identities
/// themselves: the manager reads and writes them through its callbacks. An empty identity means "free".
template <class TTag, class TInstance, class TIdentity>
class BindingManager {
public:
    using Instances = std::vector<Ref<TInstance>>;

    /// Callbacks that answer with an instance's identity. All of them run, and the last answer counts.
    class IdentityGetters {
    public:
        template <class F>
        ListenerId Add(F getter) {
            return asked.Add([getter](TInstance& instance, Ref<TIdentity>& answer) { answer = getter(instance); });
        }
        void Remove(ListenerId id) { asked.Remove(id); }

        Ref<TIdentity> operator()(TInstance& instance) const {
            Ref<TIdentity> answer;
            asked(instance, answer);
            return answer;
        }

    private:
        Event<TInstance&, Ref<TIdentity>&> asked;
    };

    void Register(TInstance& instance, TTag tag) {
        const Ref<TInstance> entry = &instance;
        if (std::ranges::count(allInstances, entry) == 0) allInstances.push_back(entry);
        tagToInstances.AddElementIfNotExists(tag, entry);
    }

    void Unregister(TInstance& instance, TTag tag) {
        const Ref<TInstance> entry = &instance;
        std::erase(allInstances, entry);
        tagToInstances.RemoveElementAndRemoveListIfEmpty(tag, entry);
    }

    /// The live list, which is made if the tag has none.
    Instances& GetInstances(TTag tag) {
        if (!tagToInstances.ContainsKey(tag)) tagToInstances.Add(tag, {});
        return tagToInstances[tag];
    }

    /// Gives the identity to the tag's first free instance. Null when there is none.
    TInstance* BindInstance(TTag tag, Ref<TIdentity> identity) {
        for (TInstance* instance : Snapshot(tag)) {
            if (!instance || GetIdentity(*instance)) continue;
            SetIdentity(*instance, identity);
            return instance;
        }
        return nullptr;
    }

    void UnbindInstance(TTag tag, Ref<TIdentity> identity) {
        for (TInstance* instance : Snapshot(tag)) {
            if (instance && GetIdentity(*instance) == identity) SetIdentity(*instance, nullptr);
        }
    }

    IdentityGetters GetIdentity;
    Event<TInstance&, Ref<TIdentity>> SetIdentity;

protected:
    ListDictionary<TTag, Ref<TInstance>> tagToInstances;
    Instances allInstances;

private:
    Instances Snapshot(TTag tag) const {
        const auto list = tagToInstances.TryGetValue(tag);
        return list ? *list : Instances();
    }
};

}  // namespace kelbot
