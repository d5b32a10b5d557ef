#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"

namespace engine {

class TileBase;
class Tilemap;

/// The characters of a map, top row first. Content writes one block of text or a list of rows.
struct TileRows {
    std::vector<std::u32string> lines;
    /// Where they were written, for errors.
    Node source;
};

/// One thing that a character stands for: a tile, or an object.
struct LegendEntry {
    Asset<TileBase> tile;
    /// Where the tile goes, if not into the tilemap that has the legend.
    Ref<Tilemap> tilemap;
    /// An object as a scene would write it. Its position counts from the cell's centre.
    Node object;
};

/// What each character of a map stands for. Reading adds to the characters that it already has.
struct TileLegend {
    std::map<char32_t, std::vector<LegendEntry>> symbols;
};

ENGINE_CODEC(TileRows);

template <>
struct Codec<TileLegend> {
    static void Read(TileLegend& legend, const Node& node, LoadContext& context);
    static Node Write(const TileLegend& legend);
    /// A legend is used up on loading: a copy gets the tiles and objects instead.
    static void Copy(TileLegend&, const TileLegend&, const Remap&) {}
};

}  // namespace engine
