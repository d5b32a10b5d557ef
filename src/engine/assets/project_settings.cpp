/*
 * Gives access to the two settings assets, loaded on first use and then kept for the run, and
 * works out a component class's place in the execution order.
 */
#include "engine/assets/project_settings.hpp"

#include "engine/assets/resources.hpp"
#include "engine/base/run_state.hpp"

namespace engine {
namespace {

template <class Settings>
const Settings& Kept(std::string_view path) {
    Asset<Settings>& settings = RunState<Asset<Settings>>::Get();
    // A missing file throws here. The kept handle also stops `ReleaseUnused` from dropping the
    // asset, so returned references stay good.
    if (!settings) settings = Resources::Require<Settings>(path);
    return *settings;
}

}  // namespace

ENGINE_TYPE(ProjectSettings, DataAsset) { type.FIELD(firstScene).FIELD(layers).FIELD(tags); }

const ProjectSettings& ProjectSettings::Get() { return Kept<ProjectSettings>("Settings/Project"); }

ENGINE_TYPE(ExecutionOrderSettings, DataAsset) { type.FIELD(order); }

const ExecutionOrderSettings& ExecutionOrderSettings::Get() {
    return Kept<ExecutionOrderSettings>("Settings/ExecutionOrder");
}

int ExecutionOrderSettings::OrderOf(const TypeInfo& type) const {
    for (const TypeInfo* each = &type; each; each = each->base) {
        // A listed 0 counts as found, so it overrides `EngineOrder` for an engine class.
        if (const auto found = order.find(each->name); found != order.end()) return found->second;
    }
    return type.fullName.starts_with("engine::") ? EngineOrder : 0;
}

}  // namespace engine
