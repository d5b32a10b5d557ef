/*
 * Turns layer names and numbers into layer indices and masks by looking them up in the project
 * settings.
 */
#include "engine/scene/layers.hpp"

#include "engine/assets/project_settings.hpp"

namespace engine {

int Layers::Index(std::string_view name) {
    for (const auto& [layer, layerName] : ProjectSettings::Get().layers) {
        if (layerName == name) return layer;
    }
    return -1;
}

std::string Layers::Name(int layer) {
    const auto& layers = ProjectSettings::Get().layers;
    const auto found = layers.find(layer);
    return found == layers.end() ? "" : found->second;
}

int Layers::Read(const Node& node) {
    // The name is tried first, so a layer called "2D" is found although it begins with a digit.
    if (const int layer = Index(node.Text()); layer >= 0) return layer;
    if (node.Text().find_first_of("0123456789") == 0) return static_cast<int>(node.AsInteger(0, Count - 1));

    std::vector<std::string> names;
    for (const auto& [layer, name] : ProjectSettings::Get().layers) names.push_back(name);
    node.FailUnknown("layer", node.Text(), names);
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // An index of -1 must not reach `Of`, which keeps the low five bits and would turn it into
        // layer 31.
        if (const int layer = Layers::Index(name); layer >= 0) mask = mask | Of(layer);
    }
    return mask;
}

void Codec<LayerMask>::Read(LayerMask& mask, const Node& node, LoadContext&) {
    if (!node.IsScalar()) {
        mask = {};
        for (const Node& item : node.Items()) mask = mask | LayerMask::Of(Layers::Read(item));
    } else if (node.Text() == "Everything") {
        mask = LayerMask::Everything;
    } else if (node.Text().find_first_of("-0123456789") == 0) {
        // A lone number is the bits themselves, while in a list it is a layer: 5 gives layers 0
        // and 2, but a list holding 5 gives layer 5. A value of -1 sets all 32 bits.
        mask.bits = static_cast<std::uint32_t>(node.AsInteger(INT32_MIN, UINT32_MAX));
    } else {
        mask = LayerMask::Of(Layers::Read(node));
    }
}

Node Codec<LayerMask>::Write(const LayerMask& mask) { return WriteValue(mask.bits); }

}  // namespace engine
