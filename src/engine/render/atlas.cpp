#include "engine/render/atlas.hpp"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "engine/render/texture.hpp"

namespace engine {
namespace {

/// Pages are packed in blocks that are one pixel on the smallest level, so that neighbours never mix on any level.
constexpr int kBlock = 1 << (Atlas::kLevels - 1);
constexpr int kPageBlocks = Atlas::kPageSize / kBlock;
constexpr int kLargestSharedSide = 1024;
constexpr int kLargestSharedArea = 512 * 512;
/// A surface drawn this recently is kept whatever the budget says.
constexpr int kFramesOfGrace = 60;

int BlocksWithMargins(int pixels) { return (pixels + kBlock - 1) / kBlock + 2; }

/// Boxes of texels in which a picture is solid, worked out in cells of 4 texels square. A cell counts once the texels
/// of the cells all round it are opaque too, as filtering reaches 3 texels from a point on the half size level (half
/// a texel on the full one). Past the picture's edge a texel is as its edge's: the margin round a picture on a page
/// repeats that, and a surface of its own clamps to it.
class SolidCells {
public:
    static constexpr int kCell = 4;

    explicit SolidCells(const Bitmap& bitmap)
        : width(bitmap.width),
          height(bitmap.height),
          columns((bitmap.width + kCell - 1) / kCell),
          rows((bitmap.height + kCell - 1) / kCell),
          cells(static_cast<std::size_t>(columns) * rows, 0) {
        std::vector<std::uint8_t> opaque(cells.size(), 1);
        for (int y = 0; y < height; ++y) {
            const Pixel* row = &bitmap.At(0, y);
            std::uint8_t* cell = &opaque[static_cast<std::size_t>(y / kCell) * columns];
            // A cell's four pixels of a row at once: their alphas all 255 leave 255 in the alpha of all of them.
            int x = 0;
            for (; x + kCell <= width; x += kCell) {
                std::uint8_t alpha = 255;
                for (int i = 0; i < kCell; ++i) alpha &= row[x + i].a;
                cell[x / kCell] &= alpha == 255;
            }
            for (; x < width; ++x) cell[x / kCell] &= row[x].a == 255;
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                bool all = true;
                for (int y = std::max(row - 1, 0); all && y <= std::min(row + 1, rows - 1); ++y) {
                    for (int x = std::max(column - 1, 0); all && x <= std::min(column + 1, columns - 1); ++x) {
                        all = opaque[static_cast<std::size_t>(y) * columns + x] != 0;
                    }
                }
                cells[static_cast<std::size_t>(row) * columns + column] = all;
            }
        }
    }

    /// The largest box of solid cells within `within` (in cells), in cells; empty if there is none.
    PixelRect Largest(const PixelRect& within) {
        PixelRect best{};
        heights.assign(within.width + 1, 0);
        for (int row = within.y; row < within.y + within.height; ++row) {
            for (int i = 0; i < within.width; ++i) heights[i] = At(within.x + i, row) ? heights[i] + 1 : 0;
            // The largest box whose top row is this one, from the heights of the columns below, with a stack.
            stack.clear();
            for (int i = 0; i <= within.width; ++i) {
                while (!stack.empty() && heights[stack.back()] >= heights[i]) {
                    const int tall = heights[stack.back()];
                    stack.pop_back();
                    const int left = stack.empty() ? 0 : stack.back() + 1;
                    if (tall * (i - left) > best.width * best.height) {
                        best = {within.x + left, row - tall + 1, i - left, tall};
                    }
                }
                stack.push_back(i);
            }
        }
        return best;
    }

    void Clear(const PixelRect& box) {
        for (int row = box.y; row < box.y + box.height; ++row) {
            std::fill_n(&cells[static_cast<std::size_t>(row) * columns + box.x], box.width, 0);
        }
    }

    /// A box of cells in texels of the picture.
    PixelRect InTexels(const PixelRect& box) const {
        const int left = box.x * kCell, bottom = box.y * kCell;
        return {left, bottom, std::min((box.x + box.width) * kCell, width) - left,
                std::min((box.y + box.height) * kCell, height) - bottom};
    }

    const int width, height, columns, rows;

private:
    bool At(int column, int row) const { return cells[static_cast<std::size_t>(row) * columns + column] != 0; }

    std::vector<std::uint8_t> cells;
    std::vector<int> heights;
    std::vector<int> stack;
};

/// The most solid boxes a small picture keeps, and the least cells that one must hold to be worth a look each time
/// the picture is drawn.
constexpr int kSolidBoxes = 4;
constexpr int kLeastSolidCells = 16;

bool CanShare(const Texture& texture) {
    return !texture.Repeats() && std::max(texture.Width(), texture.Height()) <= kLargestSharedSide &&
           texture.Width() * texture.Height() <= kLargestSharedArea;
}

}  // namespace

struct Atlas::Packer {
    explicit Packer(int blocks) { stbrp_init_target(&context, blocks, blocks, nodes, blocks); }

    bool Pack(stbrp_rect& blocks) { return stbrp_pack_rects(&context, &blocks, 1) != 0; }

    stbrp_context context{};
    stbrp_node nodes[kPageBlocks]{};
};

Atlas::Coverage::Coverage(const Bitmap& bitmap)
    : width(bitmap.width),
      height(bitmap.height),
      columns((bitmap.width + kBlockSize - 1) / kBlockSize),
      rows((bitmap.height + kBlockSize - 1) / kBlockSize) {
    blocks.reserve(static_cast<std::size_t>(columns) * rows);
    for (int row = 0; row < rows; ++row) {
        const int bottom = std::max(row * kBlockSize - 1, 0), top = std::min((row + 1) * kBlockSize + 1, bitmap.height);
        for (int column = 0; column < columns; ++column) {
            const int left = std::max(column * kBlockSize - 1, 0);
            const int right = std::min((column + 1) * kBlockSize + 1, bitmap.width);
            bool anyShows = false, allHide = true;
            for (int y = bottom; y < top; ++y) {
                for (int x = left; x < right; ++x) {
                    const std::uint8_t alpha = bitmap.At(x, y).a;
                    anyShows = anyShows || alpha != 0;
                    allHide = allHide && alpha == 255;
                }
            }
            blocks.push_back(!anyShows ? Block::Empty : allHide ? Block::Opaque : Block::Partial);
        }
    }
    // The half size level of a picture of an odd size does not line up with the full one.
    solid.resize(blocks.size());
    if (bitmap.width % 2 != 0 || bitmap.height % 2 != 0) return;
    static_assert(kBlockSize % SolidCells::kCell == 0);
    constexpr int kCellsABlock = kBlockSize / SolidCells::kCell;
    SolidCells cells(bitmap);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (At(column, row) != Block::Partial) continue;
            const PixelRect block{column * kCellsABlock, row * kCellsABlock,
                                  std::min(kCellsABlock, cells.columns - column * kCellsABlock),
                                  std::min(kCellsABlock, cells.rows - row * kCellsABlock)};
            const PixelRect box = cells.Largest(block);
            if (box.width > 0) solid[static_cast<std::size_t>(row) * columns + column] = cells.InTexels(box);
        }
    }
}

Atlas::Atlas(std::size_t budgetInBytes) : budget(budgetInBytes) {}

std::uint64_t Atlas::NewGeneration() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

Atlas::~Atlas() = default;

void Atlas::BeginFrame() {
    ++frame;
    while (bytesInUse > budget && ReleaseStalest()) {
    }
}

const Atlas::Place& Atlas::Locate(const Texture& texture, bool alone) {
    alone = alone || !CanShare(texture);
    const std::uint64_t key = texture.Serial() * 2 + alone;
    auto found = places.find(key);
    if (found == places.end()) found = places.emplace(key, Add(texture, alone)).first;
    surfaces[found->second.surface].lastUsed = frame;
    return found->second;
}

std::vector<Atlas::Change> Atlas::TakeChanges() { return std::exchange(changes, {}); }

Atlas::Place Atlas::Add(const Texture& texture, bool alone) {
    Bitmap bitmap = texture.Pixels();
    bitmap.Premultiply();
    const PixelRect visible = bitmap.VisibleArea();
    const float width = bitmap.width, height = bitmap.height;
    const bool opaque = std::ranges::all_of(bitmap.pixels, [](const Pixel& pixel) { return pixel.a == 255; });
    std::shared_ptr<const Coverage> coverage;
    if (alone && !texture.Repeats()) coverage = std::make_shared<Coverage>(bitmap);

    Place place;
    if (alone) {
        place.surface = CreateSurface(bitmap.width, bitmap.height, texture.Repeats());
        place.surfaceWidth = bitmap.width;
        place.surfaceHeight = bitmap.height;
        Write(place.surface, 0, 0, std::move(bitmap));
    } else {
        place = AddToPage(bitmap);
    }
    // Filtering spreads a pixel by up to a block.
    place.visibleLeft = (visible.x - kBlock) / width;
    place.visibleBottom = (visible.y - kBlock) / height;
    place.visibleRight = (visible.x + visible.width + kBlock) / width;
    place.visibleTop = (visible.y + visible.height + kBlock) / height;
    place.opaque = opaque;
    place.coverage = std::move(coverage);
    if (!alone && !opaque) {
        SolidCells cells(bitmap);
        const int x = static_cast<int>(std::lround(place.left * place.surfaceWidth));
        const int y = static_cast<int>(std::lround(place.bottom * place.surfaceHeight));
        for (int i = 0; i < kSolidBoxes; ++i) {
            const PixelRect box = cells.Largest({0, 0, cells.columns, cells.rows});
            if (box.width * box.height < kLeastSolidCells) break;
            cells.Clear(box);
            const PixelRect texels = cells.InTexels(box);
            place.solid.push_back({x + texels.x, y + texels.y, texels.width, texels.height});
        }
    }
    return place;
}

Atlas::Place Atlas::AddToPage(const Bitmap& bitmap) {
    stbrp_rect blocks{};
    blocks.w = BlocksWithMargins(bitmap.width);
    blocks.h = BlocksWithMargins(bitmap.height);
    const auto withRoom = std::ranges::find_if(
        surfaces, [&](Surface& surface) { return surface.packer && surface.packer->Pack(blocks); });
    int page = static_cast<int>(withRoom - surfaces.begin());
    if (withRoom == surfaces.end()) {
        const bool isFirst =
            std::ranges::none_of(surfaces, [](const Surface& surface) { return surface.packer != nullptr; });
        const int size =
            !isFirst && std::max(blocks.w, blocks.h) * kBlock <= kSmallPageSize ? kSmallPageSize : kPageSize;
        page = CreateSurface(size, size, false);
        surfaces[page].size = size;
        surfaces[page].packer = std::make_unique<Packer>(size / kBlock);
        surfaces[page].packer->Pack(blocks);
    }
    const int x = blocks.x * kBlock, y = blocks.y * kBlock;
    Write(page, x, y, bitmap.Extruded(kBlock, blocks.w * kBlock, blocks.h * kBlock));
    const int size = surfaces[page].size;
    const float pixel = 1.0f / size;
    return {.surface = page,
            .left = (x + kBlock) * pixel,
            .bottom = (y + kBlock) * pixel,
            .width = bitmap.width * pixel,
            .height = bitmap.height * pixel,
            .surfaceWidth = size,
            .surfaceHeight = size};
}

int Atlas::CreateSurface(int width, int height, bool repeats) {
    const int index = static_cast<int>(std::ranges::find(surfaces, 0u, &Surface::bytes) - surfaces.begin());
    if (index == std::ssize(surfaces)) surfaces.emplace_back();
    const std::size_t fullSize = sizeof(Pixel) * width * height;
    surfaces[index].bytes = fullSize + fullSize / 3;
    bytesInUse += surfaces[index].bytes;
    changes.push_back({Change::Kind::Create, index, {0, 0, width, height}, repeats});
    return index;
}

void Atlas::Write(int surface, int x, int y, Bitmap bitmap) {
    Change change{Change::Kind::Write, surface, {x, y, bitmap.width, bitmap.height}};
    change.levels[0] = std::move(bitmap);
    for (int level = 1; level < kLevels; ++level) change.levels[level] = change.levels[level - 1].Halved();
    changes.push_back(std::move(change));
}

bool Atlas::ReleaseStalest() {
    Surface* stalest = nullptr;
    for (Surface& surface : surfaces) {
        if (surface.bytes > 0 && (!stalest || surface.lastUsed < stalest->lastUsed)) stalest = &surface;
    }
    if (!stalest || frame - stalest->lastUsed <= kFramesOfGrace) return false;

    const int index = static_cast<int>(stalest - surfaces.data());
    bytesInUse -= stalest->bytes;
    *stalest = {};
    std::erase_if(places, [&](const auto& entry) { return entry.second.surface == index; });
    generation = NewGeneration();
    changes.push_back({Change::Kind::Release, index});
    return true;
}

}  // namespace engine
