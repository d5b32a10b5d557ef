/*
 * Reads and writes the character maps of a tilemap and the legend that explains them. Text is
 * decoded to whole characters first, so that one symbol is one column. A legend entry becomes
 * either a tile reference or a raw object description, which is kept as a node to be built later.
 */
#include "engine/render/tile_legend.hpp"

#include "engine/render/tilemap.hpp"

namespace engine {
namespace {

// A scalar names a tile, a map with a "tile" key may also name a tilemap, and anything else is
// kept whole as an object.
LegendEntry ReadEntry(const Node& node, LoadContext& context) {
    LegendEntry entry;
    if (node.IsScalar()) {
        ReadValue(entry.tile, node, context);
    } else if (const Node* tile = node.Find("tile")) {
        node.AllowKeys({"tile", "tilemap"});
        ReadValue(entry.tile, *tile, context);
        if (const Node* tilemap = node.Find("tilemap")) ReadValue(entry.tilemap, *tilemap, context);
    } else {
        entry.object = node;
    }
    return entry;
}

}  // namespace

void Codec<TileRows>::Read(TileRows& value, const Node& node, LoadContext&) {
    value = {.lines = {}, .source = Node().PlaceAt(node)};
    if (node.IsScalar()) {
        for (const std::string& line : Split(node.Text(), '\n')) value.lines.push_back(DecodeUtf8(line));
        // Text that ends in a line break leaves an empty last line. Kept, it would be the bottom
        // row and lift the whole map by one cell.
        if (!value.lines.empty() && value.lines.back().empty()) value.lines.pop_back();
    } else {
        for (const Node& line : node.Items()) value.lines.push_back(DecodeUtf8(line.Text()));
    }
}

Node Codec<TileRows>::Write(const TileRows& value) {
    Node node = Node::List();
    for (const std::u32string& line : value.lines) node.Append(Node::String(EncodeUtf8(line)));
    return node;
}

void Codec<TileLegend>::Read(TileLegend& legend, const Node& node, LoadContext& context) {
    for (const Node& meaning : node.Entries()) {
        const std::u32string symbol = DecodeUtf8(meaning.key);
        if (symbol.size() != 1) meaning.Fail("a legend's key must be one character, not '" + meaning.key + "'");
        std::vector<LegendEntry>& entries = legend.symbols[symbol.front()];
        // A symbol that is read again gets a new meaning instead of a second one.
        entries.clear();
        if (meaning.IsList()) {
            for (const Node& item : meaning.Items()) entries.push_back(ReadEntry(item, context));
        } else if (!meaning.IsNull()) {
            // A null meaning leaves the list empty: the symbol is known but places nothing.
            entries.push_back(ReadEntry(meaning, context));
        }
    }
}

Node Codec<TileLegend>::Write(const TileLegend& legend) {
    Node node = Node::Map();
    for (const auto& [symbol, entries] : legend.symbols) {
        Node meanings = Node::List();
        for (const LegendEntry& entry : entries) meanings.Append(entry.tile ? WriteValue(entry.tile) : entry.object);
        node.Set(EncodeUtf8({&symbol, 1}), std::move(meanings));
    }
    return node;
}

}  // namespace engine
