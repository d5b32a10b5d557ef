/*
 * Loads, saves and reworks pictures held as rows of four-byte pixels, the bottom row first. Files
 * hold the top row first, so reading and writing both turn the rows over. The other operations
 * work in memory: Premultiply changes the pixels in place, while Extruded and Halved leave their
 * source alone and return a new bitmap.
 */
#include "engine/render/bitmap.hpp"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/base/errors.hpp"

namespace engine {
namespace {

constexpr int kChannels = sizeof(Pixel);

[[noreturn]] void FailToRead(const std::string& file) {
    throw Error("cannot read the picture " + file + ": " + stbi_failure_reason());
}

// Rounds to the nearest: channel 200 at alpha 128 gives (25600 + 127) / 255 = 100. The unsigned
// parameters keep the product from overflowing a byte.
std::uint8_t Scaled(unsigned channel, unsigned alpha) { return (channel * alpha + 127) / 255; }

// Adding 2 rounds halves up, so 0, 0, 1, 1 gives 1 and not 0.
std::uint8_t Mean(unsigned a, unsigned b, unsigned c, unsigned d) { return (a + b + c + d + 2) / 4; }

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::ReadPng(const std::string& file) {
    int width = 0, height = 0;
    // Asking for kChannels makes stb expand every file to four channels, with alpha 255 where it
    // has none. The pointer frees the data even if allocating the bitmap throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &width, &height, nullptr, kChannels),
                                                         stbi_image_free);
    if (!data) FailToRead(file);
    Bitmap bitmap(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<void*>(&bitmap.At(0, height - 1 - y)), data.get() + y * rowBytes, rowBytes);
    }
    return bitmap;
}

// Reads only the header, without decoding pixels; x and y stay 0.
PixelRect Bitmap::ReadPngSize(const std::string& file) {
    PixelRect size;
    if (!stbi_info(file.c_str(), &size.width, &size.height, nullptr)) FailToRead(file);
    return size;
}

// An empty bitmap is refused before a last row is looked up, since it has none.
void Bitmap::WritePng(const std::string& file) const {
    // A negative stride from the last row writes the top row first.
    if (pixels.empty() ||
        !stbi_write_png(file.c_str(), width, height, kChannels, &At(0, height - 1), -width * kChannels)) {
        throw Error("cannot write the picture " + file);
    }
}

void Bitmap::Premultiply() {
    for (Pixel *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
        const std::uint8_t alpha = pixel->a;
        // Full alpha would leave the colour unchanged, so this only saves work.
        if (alpha == 255) continue;
        *pixel = {Scaled(pixel->r, alpha), Scaled(pixel->g, alpha), Scaled(pixel->b, alpha), alpha};
    }
}

// Needs at least one pixel to repeat, and a new width of at least `margin` + width, or the copy
// would run past its row.
Bitmap Bitmap::Extruded(int margin, int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        // Clamping repeats the bottom row below the picture and the top row above it.
        const Pixel* from = &At(0, std::clamp(y - margin, 0, height - 1));
        Pixel* to = &result.At(0, y);
        std::fill(to, to + margin, from[0]);
        std::copy(from, from + width, to + margin);
        std::fill(to + margin + width, to + newWidth, from[width - 1]);
    }
    return result;
}

Bitmap Bitmap::Halved() const {
    Bitmap result(std::max(width / 2, 1), std::max(height / 2, 1));
    // With a single column the pixel is averaged with itself. An odd last column is dropped
    // otherwise: width 5 gives 2, and column 4 is never read.
    const int right = width > 1 ? 1 : 0;
    for (int y = 0; y < result.height; ++y) {
        const Pixel* low = &At(0, 2 * y);
        const Pixel* high = &At(0, std::min(2 * y + 1, height - 1));
        Pixel* to = &result.At(0, y);
        for (int x = 0; x < result.width; ++x, low += 2, high += 2) {
            const Pixel a = low[0], b = low[right], c = high[0], d = high[right];
            to[x] = {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b),
                     Mean(a.a, b.a, c.a, d.a)};
        }
    }
    return result;
}

PixelRect Bitmap::VisibleArea() const {
    int left = width, right = 0, bottom = height, top = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &At(0, y);
        int first = 0, end = width;
        while (first < end && row[first].a == 0) ++first;
        // A row that gets past this has a visible pixel, so the scan from the right needs no
        // bound.
        if (first == end) continue;
        while (row[end - 1].a == 0) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        bottom = std::min(bottom, y);
        top = y + 1;
    }
    return top == 0 ? PixelRect{} : PixelRect{left, bottom, right - left, top - bottom};
}

}  // namespace engine
