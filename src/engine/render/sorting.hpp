#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// One of the layers that "Settings/SortingLayers" lists from back to front.
struct SortingLayer {
    /// In drawing order.
    static std::vector<SortingLayer> All();
    /// An unknown or empty name gives the default layer.
    static SortingLayer Named(std::string_view name);
    /// So does an unknown id.
    static SortingLayer WithId(int id);

    std::string Name() const;
    int Id() const { return value; }
    /// Higher draws later. That of "Default" is 0.
    int Value() const { return value; }

    bool operator==(const SortingLayer&) const = default;

    int value = 0;
};

ENGINE_CODEC(SortingLayer);

/// A component with a place in the drawing order: by layer, then order, then from far (high z) to near, then oldest
/// first.
class Sorted : public Component {
public:
    static void Describe(Type<Sorted>& type);

    int SortingLayerId() const { return sortingLayer.Id(); }
    void SetSortingLayerId(int id) { sortingLayer = SortingLayer::WithId(id); }
    std::string SortingLayerName() const { return sortingLayer.Name(); }
    void SetSortingLayerName(std::string_view name) { sortingLayer = SortingLayer::Named(name); }

    SortingLayer sortingLayer;
    int sortingOrder = 0;
};

/// Draws the renderers on and below its object together, at its own place in the order.
class SortingGroup : public Sorted {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
