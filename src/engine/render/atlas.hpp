#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.hpp"

namespace engine {

class Texture;

/// Decides where each texture lives on the graphics device.
///
/// A texture is decoded when it is first drawn and its pixels are kept only on the device. Small ones share pages, so
/// that they batch; large and repeating ones get a surface to themselves. The first page is a large one, and those
/// after it are only as large as the picture that opens them needs, so that a few pictures more never cost a whole
/// large page. Above the memory budget the surfaces unused for longest are given up, and what was on them is decoded
/// again if it is wanted again.
class Atlas {
public:
    static constexpr int kLevels = 3;  ///< Full, half and quarter size.
    static constexpr int kPageSize = 2048;
    static constexpr int kSmallPageSize = 1024;
    /// Somewhat more than one screen's pictures, so that those of a screen left behind are let go.
    static constexpr std::size_t kDefaultBudget = 32 << 20;

    /// What the square blocks of a large picture hold, so that it can be drawn only where it shows.
    struct Coverage {
        enum class Block : std::uint8_t { Empty, Opaque, Partial };
        static constexpr int kBlockSize = 32;

        /// A block counts as empty or opaque only with the pixel round it too, as filtering reaches that far.
        explicit Coverage(const Bitmap& bitmap);
        Block At(int column, int row) const { return blocks[static_cast<std::size_t>(row) * columns + column]; }
        /// The solid box of a partial block (see `Place::solid`), in texels of the picture; empty if it has none.
        const PixelRect& SolidIn(int column, int row) const {
            return solid[static_cast<std::size_t>(row) * columns + column];
        }

        int width = 0;  ///< Of the picture, in pixels.
        int height = 0;
        int columns = 0;
        int rows = 0;
        std::vector<Block> blocks;
        std::vector<PixelRect> solid;
    };

    /// Texture coordinate (u, v) is (left + u * width, bottom + v * height) on the surface.
    struct Place {
        int surface = 0;
        float left = 0, bottom = 0, width = 1, height = 1;
        /// Outside these texture coordinates there is nothing to see.
        float visibleLeft = 0, visibleBottom = 0, visibleRight = 1, visibleTop = 1;
        /// Every pixel is opaque, so that the picture hides what lies under it.
        bool opaque = false;
        /// Only for a picture on a surface of its own that does not repeat.
        std::shared_ptr<const Coverage> coverage;
        /// Of a small picture that is not opaque whole, the largest boxes of texels on its surface, largest first,
        /// within which a pixel drawn from it in full colour comes out as the picture alone, whatever lies under it:
        /// all that filtering reaches from anywhere inside, on the full and on the half size level, is opaque. A
        /// large picture has one for each partial block, in its coverage.
        std::vector<PixelRect> solid;
        /// Of the surface, in texels.
        int surfaceWidth = 1, surfaceHeight = 1;
    };

    /// Something the device must do, in order, before it draws.
    struct Change {
        enum class Kind { Create, Write, Release };

        Kind kind = Kind::Create;
        int surface = 0;
        PixelRect area{};
        bool repeats = false;
        std::array<Bitmap, kLevels> levels{};  ///< Premultiplied.
    };

    explicit Atlas(std::size_t budgetInBytes = kDefaultBudget);
    ~Atlas();

    void BeginFrame();
    /// `alone` asks for a surface that holds nothing else. The place stays as it is for this generation.
    const Place& Locate(const Texture& texture, bool alone);
    /// Changes whenever a place that `Locate` gave may have gone, and differs between atlases, so that one number
    /// tells whoever keeps a place whether it still holds.
    std::uint64_t Generation() const { return generation; }
    /// What `Locate` does to a place that it finds, for a place of this generation kept by the caller.
    void Touch(const Place& place) { surfaces[place.surface].lastUsed = frame; }
    /// Hands over the changes made since the last call.
    std::vector<Change> TakeChanges();
    std::size_t BytesInUse() const { return bytesInUse; }

private:
    struct Packer;
    struct Surface {
        std::size_t bytes = 0;  ///< 0 marks a free slot.
        std::int64_t lastUsed = 0;
        int size = 0;                    ///< Of a page, on each side.
        std::unique_ptr<Packer> packer;  ///< Only pages have one.
    };

    Place Add(const Texture& texture, bool alone);
    Place AddToPage(const Bitmap& bitmap);
    int CreateSurface(int width, int height, bool repeats);
    void Write(int surface, int x, int y, Bitmap bitmap);
    bool ReleaseStalest();

    static std::uint64_t NewGeneration();

    std::size_t budget;
    std::uint64_t generation = NewGeneration();
    std::size_t bytesInUse = 0;
    std::int64_t frame = 0;
    std::vector<Surface> surfaces;
    std::unordered_map<std::uint64_t, Place> places;
    std::vector<Change> changes;
};

}  // namespace engine
