#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmap.hpp"

namespace engine {

/// Which pixels of a screen opaque shapes drawn later in a frame are sure to paint over, so that what lies under them
/// need not be drawn. Rows are one pixel high and columns cells of `kCellWidth` pixels; a cell is marked only once all
/// of its pixels are, so what it says covered always is.
class CoverGrid {
public:
    /// Cells of 8 pixels lost a tenth of a screen in the first stage, most of what its small opaque tiles hide.
    static constexpr int kCellWidth = 1;

    /// Uncovers the whole screen, keeping the memory.
    void Reset(int screenWidth, int screenHeight);
    /// Marks every pixel of `pixels` as covered.
    void Cover(const PixelRect& pixels);
    /// The smallest box round the pixels of `pixels` that are not covered, or an empty box if there are none.
    PixelRect Uncovered(const PixelRect& pixels) const;
    /// Whether any pixel of `pixels` is not covered: quicker to tell.
    bool IsAnyUncovered(const PixelRect& pixels) const;
    /// Whether nothing covered lies within `pixels`, told from the box round all that is: at once, and sure when
    /// true.
    bool IsNothingCoveredIn(const PixelRect& pixels) const;
    /// Boxes, one above the other, that hold every pixel of `pixels` that is not covered and leave out as much that
    /// is covered as that many boxes can, where a box more is worth `pixelsPerBox`. Returns how many it filled in.
    int UncoveredBands(const PixelRect& pixels, int pixelsPerBox, std::span<PixelRect> bands) const;
    /// The same with boxes side by side as well, so that what covers the middle of a row, such as a panel, is left
    /// out too: bands of rows whose uncovered pixels lie in the same columns of 64 pixels, each cut where whole
    /// columns are covered. Falls back on bands one above the other where there would be more boxes than room.
    int UncoveredBoxes(const PixelRect& pixels, int pixelsPerBox, std::span<PixelRect> boxes);

private:
    /// The first and last cells of a row, from `first` to `last`, that are not covered; false if none.
    bool OpenCells(int y, int first, int last, int& low, int& high) const;
    std::uint64_t* Row(int y) { return words.data() + static_cast<std::size_t>(y) * wordsPerRow; }
    const std::uint64_t* Row(int y) const { return words.data() + static_cast<std::size_t>(y) * wordsPerRow; }

    int width = 0;
    int height = 0;
    int cells = 0;
    int wordsPerRow = 0;
    /// Round all that is covered; empty while nothing is.
    PixelRect covered{};
    std::vector<std::uint64_t> words;
    /// For each row, its first 64 words that are all covered.
    std::vector<std::uint64_t> fullWords;
    /// Rows with the same columns uncovered, for `UncoveredBoxes`, kept to spare allocations; past so many, joining
    /// them would cost more than it is worth.
    static constexpr std::size_t kMostBands = 64;
    struct Band {
        int bottom, top;
        std::uint64_t columns;
    };
    std::vector<Band> bands;
    /// The same for each row of the box, from its bottom.
    std::vector<std::uint64_t> rowColumns;
};

}  // namespace engine
