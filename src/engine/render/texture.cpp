/*
 * Makes textures from pixels in memory or from baked PNG files, and keeps a register of the named
 * ones. Each construction ends by checking the size and taking a new serial, under which the
 * destructor removes the entry. A texture from a file reads only its size at first, and its pixels
 * are decoded whenever they are asked for.
 */
#include "engine/render/texture.hpp"

#include <algorithm>
#include <map>

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/render/drawing_header.hpp"

namespace engine {
namespace {

constexpr int kDiscSize = 64;

/// Not a `RunState`: the built-in textures, and any that the host holds, outlast a run.
struct Registry {
    static Registry& Get() {
        static Registry registry;
        return registry;
    }

    std::uint64_t lastSerial = 0;
    // Serials only grow, so walking the map goes from oldest to newest.
    std::map<std::uint64_t, const Texture*> named;
};

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Math::RoundToInt(Math::Clamp01(channel) * 255)); }

Bitmap DrawDisc() {
    Bitmap bitmap(kDiscSize, kDiscSize);
    constexpr float centre = (kDiscSize - 1) / 2.0f;
    for (int y = 0; y < kDiscSize; ++y) {
        for (int x = 0; x < kDiscSize; ++x) {
            // The edge fades over two pixels: alpha is full up to 29.5 from the centre, half at
            // 30.5 and nothing from 31.5.
            bitmap.At(x, y) = {255, 255, 255, ToByte((centre - std::hypot(x - centre, y - centre)) / 2)};
        }
    }
    return bitmap;
}

}  // namespace

ENGINE_ASSET(Texture, ".svg") {
    const std::optional<std::string> baked = Resources::FindFile(source.path + ".png");
    if (!baked) throw ContentError(source.file + ":1: the picture has not been baked; build the project again");
    const bool repeats = DrawingHeader::Read(source.file).repeats;
    return std::make_shared<Texture>(source.Name(), *baked, repeats ? Texture::Wrap::Repeat : Texture::Wrap::Clamp);
}

// `pixels` is declared before `width` and `height`, so it is filled by the time they read it.
Texture::Texture(std::string name, Bitmap bitmap, Wrap wrap)
    : name(std::move(name)), pixels(std::move(bitmap)), width(pixels.width), height(pixels.height), wrap(wrap) {
    Register();
}

Texture::Texture(std::string name, std::string pngFile, Wrap wrap)
    : name(std::move(name)), file(std::move(pngFile)), wrap(wrap) {
    const PixelRect size = Bitmap::ReadPngSize(file);
    width = size.width;
    height = size.height;
    Register();
}

// An unnamed texture has no entry, and erasing its serial does nothing.
Texture::~Texture() { Registry::Get().named.erase(serial); }

void Texture::Register() {
    // Checked before anything is registered: a constructor that throws runs no destructor to take
    // the entry out again.
    if (width <= 0 || height <= 0) throw ArgumentError("pixels", "A texture needs at least one pixel");
    serial = ++Registry::Get().lastSerial;
    if (!name.empty()) Registry::Get().named.emplace(serial, this);
}

Asset<Texture> Texture::FromColors(std::string name, int width, int height, std::span<const Color> colors) {
    // The product is taken in 64 bits, as 65536 x 65536 would overflow an int. The signs are
    // tested because -2 x -3 would otherwise match six colours.
    if (width < 0 || height < 0 || std::ssize(colors) != std::int64_t{width} * height) {
        throw ArgumentError("colors", "A texture needs one colour for each pixel");
    }
    Bitmap bitmap(width, height);
    std::ranges::transform(colors, bitmap.pixels.begin(), [](const Color& color) {
        return Pixel{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    });
    return MakeAsset<Texture>(std::move(name), std::move(bitmap));
}

const Texture& Texture::White() {
    static const Texture white("", Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

const Texture& Texture::Disc() {
    static const Texture disc("", DrawDisc());
    return disc;
}

std::vector<const Texture*> Texture::Loaded() {
    std::vector<const Texture*> textures;
    for (const auto& [serial, texture] : Registry::Get().named) textures.push_back(texture);
    return textures;
}

Bitmap Texture::Pixels() const {
    if (file.empty()) return pixels;
    // This runs in the middle of a frame: a file that has gone bad is logged and shows nothing.
    Bitmap decoded(1, 1);
    Guarded(nullptr, [&] { decoded = Bitmap::ReadPng(file); });
    return decoded.width == width && decoded.height == height ? std::move(decoded) : Bitmap(width, height);
}

}  // namespace engine
