#include "engine/render/cover_grid.hpp"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

/// Cells `first` to `last` of a row as the words that hold them: the first and last words' bits, all bits between.
struct CellSpan {
    CellSpan(int first, int last)
        : firstWord(first / 64),
          lastWord(last / 64),
          firstBits(~0ull << (first % 64)),
          lastBits(~0ull >> (63 - last % 64)) {
        if (firstWord == lastWord) firstBits = lastBits = firstBits & lastBits;
    }

    std::uint64_t Bits(int word) const { return word == firstWord ? firstBits : word == lastWord ? lastBits : ~0ull; }

    int firstWord, lastWord;
    std::uint64_t firstBits, lastBits;
};

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    if (left >= right || bottom >= top) return {};
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

void CoverGrid::Reset(int screenWidth, int screenHeight) {
    if (std::max(screenWidth, 0) == width && std::max(screenHeight, 0) == height) {
        // Every mark lies in the rows round what is covered, so only those are cleared: a frame in which nothing
        // covers clears nothing.
        if (covered.width > 0) {
            std::fill(Row(covered.y), Row(covered.y + covered.height), 0);
            std::fill(fullWords.begin() + covered.y, fullWords.begin() + covered.y + covered.height, 0);
        }
        covered = {};
        return;
    }
    width = std::max(screenWidth, 0);
    height = std::max(screenHeight, 0);
    cells = (width + kCellWidth - 1) / kCellWidth;
    wordsPerRow = (cells + 63) / 64;
    words.assign(static_cast<std::size_t>(wordsPerRow) * height, 0);
    covered = {};
    fullWords.assign(height, 0);
    bands.reserve(kMostBands + 1);
    rowColumns.reserve(height);
}

void CoverGrid::Cover(const PixelRect& pixels) {
    const PixelRect box = Intersection(pixels, {0, 0, width, height});
    if (box.width == 0) return;
    // Only cells that lie wholly inside; the last one may be cut short by the screen's edge.
    const int right = box.x + box.width;
    const int first = (box.x + kCellWidth - 1) / kCellWidth, last = (right == width ? cells : right / kCellWidth) - 1;
    if (first > last) return;
    const CellSpan span(first, last);
    for (int y = box.y; y < box.y + box.height; ++y) {
        std::uint64_t* row = Row(y);
        row[span.firstWord] |= span.firstBits;
        for (int word = span.firstWord + 1; word < span.lastWord; ++word) row[word] = ~0ull;
        row[span.lastWord] |= span.lastBits;
    }
    // Which words of each row are now all covered: those between the ends are, and the ends may be.
    if (span.lastWord < 64) {
        const std::uint64_t between = span.lastWord - span.firstWord > 1
                                          ? (~0ull >> (64 - (span.lastWord - span.firstWord - 1))) << (span.firstWord + 1)
                                          : 0;
        const std::uint64_t firstBit = 1ull << span.firstWord, lastBit = 1ull << span.lastWord;
        // Ends that this fills whole need no look, as for a clear of the screen.
        const std::uint64_t sure = between | (span.firstBits == ~0ull ? firstBit : 0) |
                                   (span.lastBits == ~0ull ? lastBit : 0);
        const bool allSure = sure == (between | firstBit | lastBit);
        for (int y = box.y; y < box.y + box.height; ++y) {
            if (allSure) {
                fullWords[y] |= sure;
                continue;
            }
            const std::uint64_t* row = Row(y);
            fullWords[y] |= sure | (row[span.firstWord] == ~0ull ? firstBit : 0) |
                            (row[span.lastWord] == ~0ull ? lastBit : 0);
        }
    }
    const PixelRect marked{first * kCellWidth, box.y, std::min(width, (last + 1) * kCellWidth) - first * kCellWidth,
                           box.height};
    if (covered.width == 0) {
        covered = marked;
    } else {
        const int left = std::min(covered.x, marked.x), bottom = std::min(covered.y, marked.y);
        covered = {left, bottom, std::max(covered.x + covered.width, marked.x + marked.width) - left,
                   std::max(covered.y + covered.height, marked.y + marked.height) - bottom};
    }
}

bool CoverGrid::OpenCells(int y, int first, int last, int& low, int& high) const {
    const std::uint64_t* row = Row(y);
    const CellSpan span(first, last);
    int word = span.firstWord;
    std::uint64_t open = ~row[word] & span.firstBits;
    while (!open && word < span.lastWord) {
        ++word;
        open = ~row[word] & span.Bits(word);
    }
    if (!open) return false;
    low = word * 64 + std::countr_zero(open);
    word = span.lastWord;
    while (!(open = ~row[word] & span.Bits(word))) --word;
    high = word * 64 + 63 - std::countl_zero(open);
    return true;
}

PixelRect CoverGrid::Uncovered(const PixelRect& pixels) const {
    PixelRect band;
    return UncoveredBands(pixels, 0, std::span(&band, 1)) ? band : PixelRect{};
}

bool CoverGrid::IsNothingCoveredIn(const PixelRect& pixels) const { return Intersection(pixels, covered).width == 0; }

bool CoverGrid::IsAnyUncovered(const PixelRect& pixels) const {
    const PixelRect box = Intersection(pixels, {0, 0, width, height});
    if (box.width == 0) return false;
    if (Intersection(box, covered) != box) return true;
    const int first = box.x / kCellWidth, last = (box.x + box.width - 1) / kCellWidth;
    int low = 0, high = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
        if (OpenCells(y, first, last, low, high)) return true;
    }
    return false;
}

int CoverGrid::UncoveredBands(const PixelRect& pixels, int pixelsPerBox, std::span<PixelRect> bands) const {
    const PixelRect box = Intersection(pixels, {0, 0, width, height});
    if (box.width == 0) return 0;
    if (Intersection(box, covered).width == 0) {
        bands[0] = box;
        return 1;
    }
    const int first = box.x / kCellWidth, last = (box.x + box.width - 1) / kCellWidth;
    const auto pixelsOf = [&](const PixelRect& cells) {
        const int left = std::max(box.x, cells.x * kCellWidth);
        const int right = std::min(box.x + box.width, (cells.x + cells.width) * kCellWidth);
        return PixelRect{left, cells.y, right - left, cells.height};
    };
    const auto area = [&](const PixelRect& cells) {
        const PixelRect inPixels = pixelsOf(cells);
        return static_cast<std::int64_t>(inPixels.width) * inPixels.height;
    };
    const auto around = [](const PixelRect& a, const PixelRect& b) {
        const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
        return PixelRect{left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
                         std::max(a.y + a.height, b.y + b.height) - bottom};
    };
    // Row by row from the bottom, in cells across: a row joins the band below it unless that wastes more than a box
    // is worth. Past the room for boxes, the two neighbours that waste least together become one.
    int count = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
        int low = 0, high = 0;
        if (!OpenCells(y, first, last, low, high)) continue;
        const PixelRect row{low, y, high + 1 - low, 1};
        if (count > 0) {
            PixelRect& below = bands[count - 1];
            const PixelRect joined = around(below, row);
            if (area(joined) - area(below) - area(row) <= pixelsPerBox) {
                below = joined;
                continue;
            }
        }
        if (count == std::ssize(bands) && count == 1) {
            bands[0] = around(bands[0], row);
            continue;
        }
        if (count == std::ssize(bands)) {
            int best = 0;
            std::int64_t leastWaste = 0;
            for (int i = 0; i + 1 < count; ++i) {
                const std::int64_t waste = area(around(bands[i], bands[i + 1])) - area(bands[i]) - area(bands[i + 1]);
                if (i == 0 || waste < leastWaste) {
                    best = i;
                    leastWaste = waste;
                }
            }
            bands[best] = around(bands[best], bands[best + 1]);
            std::copy(bands.begin() + best + 2, bands.begin() + count, bands.begin() + best + 1);
            --count;
        }
        bands[count++] = row;
    }
    for (int i = 0; i < count; ++i) bands[i] = pixelsOf(bands[i]);
    return count;
}

int CoverGrid::UncoveredBoxes(const PixelRect& pixels, int pixelsPerBox, std::span<PixelRect> boxes) {
    static_assert(kCellWidth == 1, "a column of 64 pixels is a word of a row");
    const PixelRect box = Intersection(pixels, {0, 0, width, height});
    if (box.width == 0) return 0;
    const PixelRect within = Intersection(box, covered);
    const int firstWord = box.x / 64, lastWord = (box.x + box.width - 1) / 64;
    if (within.width == 0 || lastWord >= 64) return UncoveredBands(pixels, pixelsPerBox, boxes);

    // Each row as the columns in which it is not all covered, then runs of rows alike.
    const CellSpan span(box.x, box.x + box.width - 1);
    const std::uint64_t allColumns = ~0ull >> (63 - (lastWord - firstWord));
    bands.clear();
    rowColumns.clear();
    // In columns of 64 pixels, rows high: what a band's box would fill, and what joining two neighbours adds.
    const auto filled = [](const Band& band) {
        return static_cast<std::int64_t>(std::popcount(band.columns)) * (band.top - band.bottom);
    };
    const auto joined = [](const Band& low, const Band& high) {
        return Band{low.bottom, high.top, low.columns | high.columns};
    };
    const auto wasteOf = [&](const Band& low, const Band& high) {
        return filled(joined(low, high)) - filled(low) - filled(high);
    };
    // A row joins the band below it where it differs from the row below by a column at most, as along the slope of a
    // hill: a run of rows that differs more, such as those beside a panel, stays apart however thin each row is.
    std::uint64_t below = 0;
    const auto addRow = [&](int y, std::uint64_t columns) {
        rowColumns.push_back(columns);
        const Band row{y, y + 1, columns};
        if (!bands.empty() && bands.back().top == y && std::popcount(columns ^ below) <= 1) {
            bands.back() = joined(bands.back(), row);
        } else {
            bands.push_back(row);
        }
        below = columns;
    };
    for (int y = box.y; y < box.y + box.height; ++y) {
        if (y < within.y || y >= within.y + within.height) {
            addRow(y, allColumns);
            continue;
        }
        // The words between the ends are whole, so what is known of them serves; the ends may be in part.
        const std::uint64_t* row = Row(y);
        std::uint64_t columns = ~fullWords[y] >> firstWord & allColumns;
        columns = (columns & ~1ull) | static_cast<std::uint64_t>((~row[firstWord] & span.firstBits) != 0);
        const std::uint64_t lastBit = 1ull << (lastWord - firstWord);
        columns = (columns & ~lastBit) | ((~row[lastWord] & span.Bits(lastWord)) != 0 ? lastBit : 0);
        addRow(y, columns);
        if (bands.size() > kMostBands) return UncoveredBands(pixels, pixelsPerBox, boxes);
    }
    const auto waste = [&](std::size_t i) { return wasteOf(bands[i], bands[i + 1]); };
    // Runs of columns in a band, where a covered gap narrower than a box is worth is drawn over.
    const auto pieces = [&](const Band& band, auto&& take) {
        std::uint64_t open = band.columns;
        const std::int64_t rows = band.top - band.bottom;
        while (open) {
            const int first = std::countr_zero(open);
            int end = first + std::countr_one(open >> first);
            while (end < 64 && (open >> end)) {
                const int gap = std::countr_zero(open >> end);
                if (gap * rows * 64 > pixelsPerBox) break;
                end += gap;
                end += std::countr_one(open >> end);
            }
            take(first, end);
            open &= end >= 64 ? 0 : ~0ull << end;
        }
    };
    const auto boxCount = [&] {
        int count = 0;
        for (const Band& band : bands) pieces(band, [&](int, int) { ++count; });
        return count;
    };
    // The two neighbours that waste least together become one, while that wastes less than a box is worth or there
    // are more boxes than room.
    while (bands.size() > 1) {
        std::size_t best = 0;
        for (std::size_t i = 1; i + 1 < bands.size(); ++i) {
            if (waste(i) < waste(best)) best = i;
        }
        if (waste(best) * 64 > pixelsPerBox && boxCount() <= std::ssize(boxes)) break;
        bands[best] = joined(bands[best], bands[best + 1]);
        bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
    if (boxCount() > std::ssize(boxes)) return UncoveredBands(pixels, pixelsPerBox, boxes);
    int count = 0;
    for (const Band& band : bands) {
        pieces(band, [&](int first, int end) {
            // Drawn only round what is uncovered, found from the columns each row leaves open and the ends of those.
            const std::uint64_t piece = (end >= 64 ? ~0ull : ~(~0ull << end)) & ~0ull << first;
            int left = width, right = 0, bottom = band.top, top = band.bottom;
            for (int y = band.bottom; y < band.top; ++y) {
                const std::uint64_t open = rowColumns[y - box.y] & piece;
                if (!open) continue;
                bottom = std::min(bottom, y);
                top = y + 1;
                const int low = firstWord + std::countr_zero(open), high = firstWord + 63 - std::countl_zero(open);
                const std::uint64_t* row = Row(y);
                left = std::min(left, low * 64 + std::countr_zero(~row[low] & span.Bits(low)));
                right = std::max(right, high * 64 + 64 - std::countl_zero(~row[high] & span.Bits(high)));
            }
            if (left < right) boxes[count++] = {left, bottom, right - left, top - bottom};
        });
    }
    return count;
}

}  // namespace engine
