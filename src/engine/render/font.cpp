/*
 * Turns the characters of a font file into textures with FreeType and draws them as quads. `Draw`
 * picks a pixel size to suit the transform, `GlyphAt` answers from its cache or calls `Rasterize`,
 * and `Draw` scales the resulting area back to the caller's units. Ascent, descent and advances
 * are read in font units and divided into ems, so they do not depend on any pixel size.
 */
#include "engine/render/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/assets/resources.hpp"
#include "engine/base/run_state.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/texture.hpp"

namespace engine {
namespace {

// `Draw` rasterizes nothing larger; bigger text stretches the glyph of this size.
constexpr int kLargestPixelSize = 256;
constexpr int kOutlineStepsPerPixel = 4;
constexpr int kSubpixels = 64;  // FreeType's unit of length

/// Rounds up to one of eight sizes an octave, so that a text that grows or shrinks does not make a glyph every frame.
int RasterSize(float pixels) {
    // The limit is applied before the cast, so a huge scale cannot overflow the int.
    const int size = static_cast<int>(std::ceil(std::min<float>(pixels, kLargestPixelSize)));
    // For 75.2 pixels the size is 76, the power of two below it 64 and the step 8, which gives 80.
    // Below 16 the step is 1, and `max` keeps it from being 0 under 8.
    const int step = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(size))) / 8, 1);
    return (size + step - 1) / step * step;
}

/// White with the coverage as alpha, inside a clear border that keeps the edges soft.
Bitmap WithBorder(const FT_Bitmap& coverage) {
    const int width = static_cast<int>(coverage.width), height = static_cast<int>(coverage.rows);
    Bitmap bitmap(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = coverage.buffer + y * coverage.pitch;
        // FreeType's first row is the top one. It goes to y = height and the last row to y = 1,
        // which leaves rows 0 and height + 1 clear.
        for (int x = 0; x < width; ++x) bitmap.At(x + 1, height - y) = {255, 255, 255, row[x]};
    }
    return bitmap;
}

// When nothing is found the bare name is passed on, so that the font's constructor throws an error
// that names it.
std::string BakedFile(const std::string& name) { return Resources::FindFile(name).value_or(name); }

// Each face has a struct of its own because `RunState` is asked by type, and both hold a `Font`.
struct RegularFace {
    Font font{BakedFile("Fonts/Regular.otf")};
};
struct BoldFace {
    Font font{BakedFile("Fonts/Bold.otf")};
};

}  // namespace

struct Font::Face {
    // This also closes the faces opened from the library, so `handle` needs no release of its own.
    ~Face() { FT_Done_FreeType(library); }

    float InEms(FT_Long fontUnits) const { return static_cast<float>(fontUnits) / handle->units_per_EM; }
    FT_UInt Index(char32_t character) const { return FT_Get_Char_Index(handle, character); }

    FT_Library library = nullptr;
    FT_Face handle = nullptr;
};

const Font& Font::Regular() { return RunState<RegularFace>::Get().font; }

const Font& Font::Bold() { return RunState<BoldFace>::Get().font; }

Font::Font(const std::string& file) : file(file), face(std::make_unique<Face>()) {
    // If this throws, the `face` member is already built, so its destructor still releases the
    // library.
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, file.c_str(), 0, &face->handle) != 0) {
        throw Error("cannot read the font " + file);
    }
}

// Defined here because `unique_ptr` needs the complete `Face` to delete it.
Font::~Font() = default;

float Font::Ascent() const { return face->InEms(face->handle->ascender); }

// FreeType gives the descender as negative below the baseline.
float Font::Descent() const { return -face->InEms(face->handle->descender); }

// Index 0 is FreeType's answer for a character the font lacks.
bool Font::Has(char32_t character) const { return face->Index(character) != 0; }

float Font::Advance(char32_t character) const {
    // A new entry starts at 0, so a failed lookup is remembered as a zero advance and not tried
    // again.
    const auto [entry, isNew] = advances.try_emplace(character);
    FT_Fixed advance = 0;
    if (isNew && FT_Get_Advance(face->handle, face->Index(character), FT_LOAD_NO_SCALE, &advance) == 0) {
        entry->second = face->InEms(advance);
    }
    return entry->second;
}

const Font::Glyph& Font::GlyphAt(char32_t character, int pixelSize, float outlinePixels) const {
    pixelSize = std::clamp(pixelSize, 1, 2 * kLargestPixelSize);
    const int outlineSteps = std::clamp<int>(std::lround(outlinePixels * kOutlineStepsPerPixel), 0, 255);
    // The character fills the upper 32 bits, the size starts at bit 8 and the outline steps take
    // the low 8 bits, which is why they are clamped to 255. Size 32 with an outline of 1.5 pixels,
    // or 6 steps, gives 32 * 256 + 6 = 8198 in the lower half.
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<unsigned>(pixelSize << 8 | outlineSteps);
    auto found = glyphs.find(key);
    // Failures are cached too, as blanks. The returned reference outlives later insertions,
    // because `unordered_map` does not move its elements.
    if (found == glyphs.end()) found = glyphs.emplace(key, Rasterize(character, pixelSize, outlineSteps)).first;
    return found->second;
}

void Font::Draw(DrawList& list, char32_t character, Vector2 pen, float size, const Color& color, float outline) const {
    const float pixels = size * list.CurrentTransform().LargestScale();
    // The negation also drops NaN. The rectangle reaches one size left of and below the pen and
    // two sizes right and up, so the test needs no glyph.
    if (!(pixels >= 1) || !list.IsInView({pen.x - size, pen.y - size, 3 * size, 3 * size})) return;
    const int pixelSize = RasterSize(pixels);
    // One raster pixel in the units of `pen`. Size 2 at scale 37.6 is 75.2 pixels, rasterized at
    // 80, so a unit is 0.025 and an outline of 0.05 becomes 2 pixels.
    const float unit = size / pixelSize;
    const auto& [texture, area] = GlyphAt(character, pixelSize, outline / unit);
    if (!texture) return;
    list.AddQuad(texture.get(), {pen.x + area.x * unit, pen.y + area.y * unit, area.width * unit, area.height * unit},
                 color);
}

Font::Glyph Font::Rasterize(char32_t character, int pixelSize, int outlineSteps) const {
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(face->handle, 0, pixelSize) != 0 ||
        FT_Load_Char(face->handle, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->handle->glyph, &shape) != 0) {
        return {};
    }
    FT_Stroker stroker = nullptr;
    if (outlineSteps > 0 && FT_Stroker_New(face->library, &stroker) == 0) {
        // The radius is in 64ths of a pixel: 6 steps become 96, or 1.5 pixels.
        FT_Stroker_Set(stroker, outlineSteps * kSubpixels / kOutlineStepsPerPixel, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // `false` selects the outer border and `true` frees the glyph it replaces.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    Glyph glyph;
    // On success `shape` is replaced by the bitmap glyph and the old one freed; on failure it
    // stays. Either way one `FT_Done_Glyph` below is right.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        if (drawn.bitmap.width > 0 && drawn.bitmap.rows > 0) {
            Bitmap bitmap = WithBorder(drawn.bitmap);
            // Must be read before the bitmap is moved away. With `top` 20 and 25 rows the bitmap
            // is 27 high and y is -6, one pixel of border below the glyph's bottom at -5.
            glyph.area = Rect(drawn.left - 1, drawn.top + 1 - bitmap.height, bitmap.width, bitmap.height);
            glyph.texture = std::make_shared<Texture>("", std::move(bitmap));
        }
    }
    FT_Done_Glyph(shape);
    return glyph;
}

}  // namespace engine
