#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A colour of one byte a channel, laid out as the graphics device reads it.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, row 0 at the bottom.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// These three throw when the file cannot be read or written.
    static Bitmap ReadPng(const std::string& file);
    static PixelRect ReadPngSize(const std::string& file);
    void WritePng(const std::string& file) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Multiplies colour by alpha, so that filtering never drags in the colour of invisible pixels.
    void Premultiply();
    /// A larger bitmap with this one at (`margin`, `margin`) and its edge pixels repeated all round.
    Bitmap Extruded(int margin, int newWidth, int newHeight) const;
    /// Half the size each way, rounded down, and at least one pixel.
    Bitmap Halved() const;
    /// The smallest rectangle that holds every pixel with any alpha.
    PixelRect VisibleArea() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
