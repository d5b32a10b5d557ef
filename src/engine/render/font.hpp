#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/color.hpp"
#include "engine/base/geometry.hpp"

namespace engine {

class DrawList;
class Texture;

/// A typeface. Measures are in ems (multiply by the font size) and need no graphics device.
class Font {
public:
    /// A character's picture at one size.
    struct Glyph {
        std::shared_ptr<Texture> texture;  ///< Null for a blank.
        Rect area;                         ///< In pixels from the pen, which is on the baseline; y is up.
    };

    /// The two baked faces, which hold Japanese and Latin.
    static const Font& Regular();
    static const Font& Bold();

    /// Throws when the file is no font.
    explicit Font(const std::string& file);
    ~Font();

    const std::string& File() const { return file; }
    /// Above and below the baseline; both are positive.
    float Ascent() const;
    float Descent() const;
    bool Has(char32_t character) const;
    float Advance(char32_t character) const;

    /// With an outline the glyph is that many pixels fatter all round: draw it behind the plain one.
    const Glyph& GlyphAt(char32_t character, int pixelSize, float outlinePixels = 0) const;
    /// Draws one character, as sharp as the list's transform needs. `size` and `outline` are in the units of `pen`.
    void Draw(DrawList& list, char32_t character, Vector2 pen, float size, const Color& color, float outline = 0) const;

private:
    struct Face;

    Glyph Rasterize(char32_t character, int pixelSize, int outlineSteps) const;

    std::string file;
    std::unique_ptr<Face> face;
    mutable std::unordered_map<char32_t, float> advances;
    mutable std::unordered_map<std::uint64_t, Glyph> glyphs;
};

}  // namespace engine
