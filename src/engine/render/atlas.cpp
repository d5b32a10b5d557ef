#include "engine/render/atlas.hpp"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <atomic>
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
    const float pixel = 1.0f / surfaces[page].size;
    return {page, (x + kBlock) * pixel, (y + kBlock) * pixel, bitmap.width * pixel, bitmap.height * pixel};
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
