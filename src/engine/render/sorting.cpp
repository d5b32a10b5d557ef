/*
 * Turns sorting layer names into signed places counted from "Default", and records which objects
 * carry a sorting group. The list of layers is loaded on first use, and lookups by name or id go
 * through it. A layer stores only its offset, so its name is worked out from the list again. A
 * group is in the scene's map only between being enabled and disabled.
 */
#include "engine/render/sorting.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/render/render_scene.hpp"

namespace engine {
namespace {

constexpr std::string_view kDefaultName = "Default";

/// "Settings/SortingLayers".
class SortingLayerSettings : public DataAsset {
public:
    static void Describe(Type<SortingLayerSettings>& type);

    static const SortingLayerSettings& Get() {
        static RunState<Asset<SortingLayerSettings>> loaded;
        if (!*loaded) *loaded = Resources::Load<SortingLayerSettings>("Settings/SortingLayers");
        // When loading gives nothing, the list holds "Default" alone and lookups still work.
        if (!*loaded) *loaded = MakeAsset<SortingLayerSettings>();
        return **loaded;
    }

    void OnLoaded() override {
        // Offsets are counted from this entry. Without it `IndexOf` would give the list's length
        // and shift them all.
        if (!Has(kDefaultName)) throw ContentError("the sorting layers must include 'Default'");
    }

    int IndexOf(std::string_view name) const {
        // A missing name gives the length of the list, which `Has` tests for.
        return static_cast<int>(std::ranges::find(names, name) - names.begin());
    }
    bool Has(std::string_view name) const { return IndexOf(name) < std::ssize(names); }

    std::vector<std::string> names{std::string(kDefaultName)};
};

ENGINE_TYPE(SortingLayerSettings, DataAsset) { type.FIELD(names); }

}  // namespace

std::vector<SortingLayer> SortingLayer::All() {
    std::vector<SortingLayer> layers;
    for (const std::string& name : SortingLayerSettings::Get().names) layers.push_back(Named(name));
    return layers;
}

SortingLayer SortingLayer::Named(std::string_view name) {
    const SortingLayerSettings& settings = SortingLayerSettings::Get();
    // With Back, Default and Front listed, the values are -1, 0 and 1.
    return {settings.Has(name) ? settings.IndexOf(name) - settings.IndexOf(kDefaultName) : 0};
}

SortingLayer SortingLayer::WithId(int id) {
    const SortingLayerSettings& settings = SortingLayerSettings::Get();
    const int behind = settings.IndexOf(kDefaultName);
    // With one layer behind "Default" and three in all, ids from -1 to 1 pass.
    return {id >= -behind && id < std::ssize(settings.names) - behind ? id : 0};
}

std::string SortingLayer::Name() const {
    const SortingLayerSettings& settings = SortingLayerSettings::Get();
    return settings.names.at(settings.IndexOf(kDefaultName) + value);
}

void Codec<SortingLayer>::Read(SortingLayer& value, const Node& node, LoadContext&) {
    const SortingLayerSettings& settings = SortingLayerSettings::Get();
    // Content with an unknown name fails here, where `Named` would quietly give the default.
    if (!settings.Has(node.Text())) node.FailUnknown("sorting layer", node.Text(), settings.names);
    value = SortingLayer::Named(node.Text());
}

Node Codec<SortingLayer>::Write(const SortingLayer& value) { return Node::Plain(value.Name()); }

ENGINE_TYPE(Sorted, Component) { type.FIELD(sortingLayer).FIELD(sortingOrder); }
ENGINE_SUBTYPE(SortingGroup);

void SortingGroup::OnEnable() {
    RenderScene& scene = RenderScene::Current();
    scene.groups[&GetObject()] = this;
    ++scene.groupsVersion;
}

void SortingGroup::OnDisable() {
    RenderScene& scene = RenderScene::Current();
    scene.groups.erase(&GetObject());
    ++scene.groupsVersion;
}

}  // namespace engine
