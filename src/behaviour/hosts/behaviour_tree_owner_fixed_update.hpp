#pragma once

#include "engine/graph/graph_owner.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// Ticks a tree once a fixed step, from its beginning each time this is enabled.
class BehaviourTreeOwnerFixedUpdate : public Component {
public:
    static void Describe(Type<BehaviourTreeOwnerFixedUpdate>& type);

    Ref<BehaviourTreeOwner> agent;

private:
    void OnEnable() override;
    void OnFixedStep() override;
    void OnDisable() override;
};

}  // namespace kelbot
