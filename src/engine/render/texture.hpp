#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/render/bitmap.hpp"

namespace engine {

/// A picture that never changes. One from a file is only a size and a name until it is drawn.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    Texture(std::string name, Bitmap pixels, Wrap wrap = Wrap::Clamp);
    /// Throws when the file is no picture.
    Texture(std::string name, std::string pngFile, Wrap wrap);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// `colors` go row by row, from the bottom one. Throws unless there are `width` x `height` of them.
    static Asset<Texture> FromColors(std::string name, int width, int height, std::span<const Color> colors);
    static const Texture& White();
    /// A white disc that fills its square.
    static const Texture& Disc();
    /// Every texture that has a name, oldest first.
    static std::vector<const Texture*> Loaded();

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    bool Repeats() const { return wrap == Wrap::Repeat; }
    /// In bytes, once it is drawn.
    std::size_t MemorySize() const { return sizeof(Pixel) * width * height; }
    /// Decodes the file each time.
    Bitmap Pixels() const;
    /// Never 0 and never reused.
    std::uint64_t Serial() const { return serial; }

private:
    void Register();

    std::string name;
    std::string file;
    Bitmap pixels;
    int width = 0;
    int height = 0;
    Wrap wrap;
    std::uint64_t serial = 0;
};

}  // namespace engine
