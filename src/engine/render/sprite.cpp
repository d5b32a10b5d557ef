/*
 * Builds sprites from baked drawings and turns them into textured quads. A simple sprite is one
 * quad. A sliced or tiled one is cut up along each axis on its own, and every vertical piece is
 * then paired with every horizontal one. Each piece carries two spans, one in the drawn area and
 * one in texture pixels, which become texture coordinates only when the quad is added.
 */
#include "engine/render/sprite.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawing_header.hpp"

namespace engine {
namespace {

/// Beyond this many repeats in view along one axis they are too small to see.
constexpr int kMostRepeats = 256;

/// A stretch along one axis.
struct Span {
    float from, to;

    float Length() const { return to - from; }
};

/// How a sliced or tiled sprite is cut up along one axis.
struct Slicing {
    Span area;
    Span view;
    Span pixels;
    float lowBorder, highBorder;
    float pixelSize;
    bool tiled;

    /// Gives each piece's place in the area and in the texture.
    void ForEachPiece(FunctionRef<void(Span, Span)> visit) const {
        // Borders that do not fit shrink together.
        const float borderScale = std::min(pixelSize, area.Length() / (lowBorder + highBorder));
        // Borders of 10 and 30 pixels at a pixel size of 0.01 need 0.4 units. In an area 0.2 long
        // the scale drops to 0.005, so they take 0.05 and 0.15 and leave no middle. Without
        // borders the division gives infinity and the pixel size wins.
        const Span middle{area.from + lowBorder * borderScale, area.to - highBorder * borderScale};
        const Span middlePixels{pixels.from + lowBorder, pixels.to - highBorder};
        if (lowBorder > 0) visit({area.from, middle.from}, {pixels.from, middlePixels.from});
        if (middle.Length() > 0) ForEachRepeat(middle, middlePixels, visit);
        if (highBorder > 0) visit({middle.to, area.to}, {middlePixels.to, pixels.to});
    }

    void ForEachRepeat(Span middle, Span source, FunctionRef<void(Span, Span)> visit) const {
        const float step = source.Length() * pixelSize;
        // The negated test also catches borders that meet or overlap in the texture: their middle
        // has no length to repeat, and the loop would never advance.
        if (!tiled || !(step > 0)) return visit(middle, source);
        // Skips the repeats before the view: with a step of 0.5 and the view starting 1.7 into the
        // middle, the first is number 3.
        const float first = std::max(std::floor((view.from - middle.from) / step), 0.0f);
        for (int i = 0; i < kMostRepeats; ++i) {
            // Both ends are worked out from the index, not summed up, so a repeat starts exactly
            // where the last one ended.
            const float from = middle.from + (first + i) * step;
            if (from >= std::min(middle.to, view.to)) break;
            const float to = std::min(middle.from + (first + i + 1) * step, middle.to);
            // The last repeat is cut, not squeezed: with 0.2 units left at a pixel size of 0.01 it
            // shows the first 20 pixels.
            visit({from, to}, {source.from, source.from + (to - from) / pixelSize});
        }
    }
};

}  // namespace

ENGINE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

ENGINE_ASSET(Sprite, ".svg") {
    const DrawingHeader header = DrawingHeader::Read(source.file);
    const Asset<Texture> texture = Resources::Require<Texture>(source.path);
    const Vector2 size(texture->Width(), texture->Height());
    const Vector2 fromTopLeft = header.pivot.value_or(size / 2) / size;
    // The header counts the pivot from the top left, a sprite from the bottom left: (16, 48) in a
    // 64 x 64 picture becomes (0.25, 0.25).
    return std::make_shared<Sprite>(texture, Rect({}, size), Vector2(fromTopLeft.x, 1 - fromTopLeft.y),
                                    header.pixelsPerUnit, header.border);
}

Sprite::Sprite(Asset<Texture> texture, Rect region, Vector2 pivot, float pixelsPerUnit, SpriteBorder border)
    : texture(std::move(texture)), region(region), pivot(pivot), pixelsPerUnit(pixelsPerUnit), border(border) {
    // The parameter of the same name has been moved from by now, so the member is asked.
    if (!this->texture) throw ArgumentNullError("texture");
    // Written so that NaN is refused too.
    if (!(pixelsPerUnit > 0)) throw ArgumentError("pixelsPerUnit", "Must be above 0");
    area = Area(Size());
    const Vector2 textureSize(this->texture->Width(), this->texture->Height());
    uv = {region.Min() / textureSize, region.Size() / textureSize};
}

Sprite::Sprite(const Asset<Texture>& texture, float pixelsPerUnit)
    : Sprite(texture, Rect(0, 0, texture->Width(), texture->Height()), {0.5f, 0.5f}, pixelsPerUnit) {}

void Sprite::Draw(DrawList& list, const Rect& area, const Color& color) const {
    list.AddQuad(texture.Get(), area, Uv(), color);
}

void Sprite::Draw(DrawList& list, const Rect& area, const Color& color, SpriteDrawMode mode, float pixelSize) const {
    if (mode == SpriteDrawMode::Simple) return Draw(list, area, color);
    // An area without length would make the border scale 0 / 0 when there are no borders.
    if (!(area.width > 0 && area.height > 0)) return;

    const bool tiled = mode == SpriteDrawMode::Tiled;
    const Rect view = list.View();
    const Slicing across{{area.x, area.XMax()},
                         {view.x, view.XMax()},
                         {region.x, region.XMax()},
                         border.left,
                         border.right,
                         pixelSize,
                         tiled};
    const Slicing up{{area.y, area.YMax()},
                     {view.y, view.YMax()},
                     {region.y, region.YMax()},
                     border.bottom,
                     border.top,
                     pixelSize,
                     tiled};
    const Vector2 size(texture->Width(), texture->Height());
    // Slicing gives at most three pieces each way, so nine quads; tiling may give many more.
    up.ForEachPiece([&](Span y, Span v) {
        across.ForEachPiece([&](Span x, Span u) {
            list.AddQuad(texture.Get(), Rect::FromMinMax({x.from, y.from}, {x.to, y.to}),
                         Rect::FromMinMax(Vector2(u.from, v.from) / size, Vector2(u.to, v.to) / size), color);
        });
    });
}

}  // namespace engine
