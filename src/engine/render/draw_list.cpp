#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

namespace engine {
namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};
/// Pixels on screen past which an opaque picture is drawn as a cover, even though that parts it from its neighbours.
constexpr float kLargeOnScreen = 256 * 256;
/// Pixels on screen below which a picture's solid boxes are not worth covering with: small shapes, such as dust,
/// are drawn in front of the rest as a rule.
constexpr float kWorthHidingOnScreen = 48 * 48;

/// Also turns NaN into 0.
float Saturated(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(share * 255 + 0.5f); }

/// Alike to the bit, so that a value kept is used only where working it out again gives the same.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// Pixels away from an edge within which the device may or may not fill a pixel: its centre must lie this far inside
/// to be sure of it. The device places corners to a 256th of a pixel; the rest is the rounding of the screen's maths.
constexpr float kEdgeDoubt = 1.0f / 64;
/// Farther off the screen than this nothing matters, and whole numbers still hold the pixels.
constexpr float kFarOff = 1 << 20;
/// Pixels that a draw call more must save to be worth making, and how many a command may become.
constexpr int kPixelsPerBox = 8192;
constexpr int kMostBoxesACommand = 8;
/// Quads of a command that covers past which they are not taken one at a time.
constexpr int kMostQuadsApart = 8;
/// Triangles of a command past which its boxes are not each checked for one that reaches them.
constexpr int kMostTrianglesLookedAt = 64;

int PixelAtOrAfter(float at) { return static_cast<int>(std::ceil(std::clamp(at, -kFarOff, kFarOff))); }

/// The pixels whose centres lie between `low` and `high`, give or take the doubt: [first, end).
std::pair<int, int> PixelsTouched(float low, float high) {
    return {PixelAtOrAfter(low - 0.5f - kEdgeDoubt), PixelAtOrAfter(high - 0.5f + kEdgeDoubt + 1e-3f)};
}

/// The pixels whose centres lie between `low` and `high` beyond any doubt: [first, end).
std::pair<int, int> PixelsFilled(float low, float high) {
    return {PixelAtOrAfter(low - 0.5f + kEdgeDoubt + 1e-3f), PixelAtOrAfter(high - 0.5f - kEdgeDoubt)};
}

PixelRect Within(std::pair<int, int> across, std::pair<int, int> up, const PixelRect& clip) {
    const int left = std::max(across.first, clip.x), right = std::min(across.second, clip.x + clip.width);
    const int bottom = std::max(up.first, clip.y), top = std::min(up.second, clip.y + clip.height);
    if (left >= right || bottom >= top) return {};
    return {left, bottom, right - left, top - bottom};
}

PixelRect Around(const PixelRect& a, const PixelRect& b) {
    if (a.width == 0) return b;
    if (b.width == 0) return a;
    const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

}  // namespace

/// One axis of a quad: it runs from `from` to `to` and shows the texture from `uvFrom` to `uvTo`.
struct QuadAxis {
    float from, to, uvFrom, uvTo;

    /// Keeps what lies between two texture coordinates. False when nothing does.
    bool Crop(float low, float high) {
        if (uvFrom == uvTo) return true;
        const float keptFrom = std::clamp(uvFrom, low, high), keptTo = std::clamp(uvTo, low, high);
        const float unitsPerUv = (to - from) / (uvTo - uvFrom);
        from += (keptFrom - uvFrom) * unitsPerUv;
        to += (keptTo - uvTo) * unitsPerUv;
        uvFrom = keptFrom;
        uvTo = keptTo;
        return uvFrom != uvTo;
    }

    /// Where a texture coordinate between the two ends lies. Two parts that meet get the same point.
    float At(float uv) const {
        if (uv == uvFrom) return from;
        if (uv == uvTo) return to;
        return from + (uv - uvFrom) * ((to - from) / (uvTo - uvFrom));
    }

    /// What lies between two texture coordinates, `low` below `high`, in the axis's own direction.
    QuadAxis Part(float low, float high) const {
        const float least = std::min(uvFrom, uvTo), most = std::max(uvFrom, uvTo);
        low = std::clamp(low, least, most);
        high = std::clamp(high, least, most);
        if (uvFrom > uvTo) std::swap(low, high);
        return {At(low), At(high), low, high};
    }
};

namespace {

/// The texture coordinate where block `index` begins, on an axis of `pixels`.
float BlockEdge(int index, int pixels) {
    return std::min(1.0f, static_cast<float>(index * Atlas::Coverage::kBlockSize) / static_cast<float>(pixels));
}

/// The blocks that a part of an axis touches.
std::pair<int, int> BlocksUnder(const QuadAxis& axis, int count, int pixels) {
    const float low = std::min(axis.uvFrom, axis.uvTo) * pixels, high = std::max(axis.uvFrom, axis.uvTo) * pixels;
    const int first = std::clamp(static_cast<int>(std::floor(low / Atlas::Coverage::kBlockSize)), 0, count - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(high / Atlas::Coverage::kBlockSize)) - 1, first, count - 1);
    return {first, last};
}

}  // namespace

void DrawList::Reset(int screenWidth, int screenHeight) {
    width = screenWidth;
    height = screenHeight;
    vertices.clear();
    indices.clear();
    commands.clear();
    values.clear();
    masks.clear();
    styles.assign(1, DrawStyle{});
    clips.assign(1, PixelRect{0, 0, width, height});
    transform = {};
    knowsInView = false;
    paint = {};
    knowsPaintAhead = false;
    located.fill({});
    hidingQuads.clear();
    atlas.BeginFrame();
}

void DrawList::Clear(const Color& color) {
    commands.push_back({.kind = DrawCommand::Kind::Clear, .clip = clips.back(), .color = color});
}

DrawList::Paint DrawList::PaintOf(const Material* material, const MaterialProperties* overrides) {
    Paint of{.material = material, .overridden = overrides != nullptr};
    if (material) {
        of.additive = material->blend == Blend::Additive;
        of.alone = material->movesUvs;
        if (material->HasProperty(kTintProperty)) of.tint = material->GetColor(kTintProperty);
    }
    if (overrides && overrides->HasProperty(kTintProperty)) of.tint = overrides->GetColor(kTintProperty);
    return of;
}

/// No material changes while a frame is drawn.
inline const DrawList::Paint& DrawList::PaintAhead(const Material* material) {
    if (!knowsPaintAhead || paintAhead.material != material) {
        paintAhead = PaintOf(material, nullptr);
        if (material && material->shader) paintAhead.style = kStyleToCome;
        knowsPaintAhead = true;
    }
    return paintAhead;
}

void DrawList::ChangeMaterial(const Material* material, const MaterialProperties* overrides) {
    if (overrides && overrides->IsEmpty()) overrides = nullptr;
    if (material == paint.material && !overrides && !paint.overridden) return;

    paint = PaintOf(material, overrides);
    if (!material || !material->shader) return;

    // The first value of a name wins, so the overrides go first.
    const std::size_t firstValue = values.size();
    if (overrides) AddValues(*overrides);
    AddValues(*material);
    paint.style = static_cast<int>(styles.size());
    styles.push_back({material->shader.Get(), firstValue, values.size() - firstValue});
}

void DrawList::AddValues(const MaterialProperties& properties) {
    for (const auto& [name, number] : properties.Numbers()) values.push_back({name, number, std::nullopt});
    for (const auto& [name, texture] : properties.Textures()) {
        if (texture) values.push_back({name, {}, atlas.Locate(*texture, true).surface});
    }
}

void DrawList::AddQuad(const Texture* texture, const Rect& area, const Color& color) {
    AddQuad(texture, area, kWholeTexture, color);
}

void DrawList::AddQuad(const Texture* texture, const Rect& area, const Rect& uv, const Color& color) {
    QuadCache once;
    AddQuad(texture, area, uv, color, once);
}

void DrawList::AddQuad(const Texture* texture, const Rect& area, const Rect& uv, const Color& color,
                       QuadCache& cache) {
    if (!(knowsInView && SameBits(area, inView)) && !IsInView(area)) return;
    ReadyQuad quad;
    switch (Lay(paint, texture, area, uv, color, cache, quad)) {
        case Laid::Quad: return Append(quad);
        case Laid::Blocks:
            return AppendVisibleBlocks(*cache.place, {cache.from.x, cache.to.x, cache.uvFrom.x, cache.uvTo.x},
                                       {cache.from.y, cache.to.y, cache.uvFrom.y, cache.uvTo.y}, quad.tint,
                                       quad.detail);
        case Laid::Nothing:
        case Laid::NotKept: return;
    }
}

bool DrawList::Ready(const Material* material, const Texture* texture, const Rect& area, const Rect& uv,
                     const Color& color, QuadCache& cache, ReadyQuad& quad) {
    quad.shows = false;
    const Laid laid = Lay(PaintAhead(material), texture, area, uv, color, cache, quad);
    quad.shows = laid == Laid::Quad;
    return laid == Laid::Quad || laid == Laid::Nothing;
}

void DrawList::AddReady(const ReadyQuad& quad) {
    if (quad.shows) Append(quad);
}

[[gnu::always_inline]] inline DrawList::Laid DrawList::Lay(const Paint& drawnWith, const Texture* texture, const Rect& area, const Rect& uv,
                             const Color& color, QuadCache& cache, ReadyQuad& quad) {
    const Pixel tint = Tint(color, drawnWith, cache);
    const bool writingMask = IsWritingMask();
    if (tint == Pixel{} && !writingMask) return Laid::Nothing;

    // Filling pixels is the dearest part of a frame, so a picture's empty margins are not drawn.
    const bool marginsAreEmpty = !drawnWith.alone && !writingMask && !(texture && texture->Repeats());
    // Frame after frame what the quad keeps mostly still holds: only the checks of that come here, and the work of
    // filling it anew is done apart.
    if (Holds(cache, texture, area, uv, drawnWith.alone, marginsAreEmpty)) {
        atlas.Touch(*cache.place);
    } else if (&drawnWith != &paint) {
        return Laid::NotKept;
    } else {
        Prepare(texture, area, uv, marginsAreEmpty, cache);
    }
    if (!cache.shows) return Laid::Nothing;
    const Atlas::Place& place = *cache.place;
    // A plain shape never asks for the smaller levels.
    const Detail detail = drawnWith.alone ? Detail::Smaller
                          : texture       ? DetailOf(*texture, area, uv)
                                          : std::min(DetailOf(Texture::White(), area, uv), Detail::Unsure);
    const bool shrinks = detail == Detail::Smaller;
    // Plain drawing in full colour hides what lies under it wherever the picture is opaque. A small picture is left
    // to batch with its neighbours, unless it is drawn large.
    const bool canCover = marginsAreEmpty && drawnWith.style == 0 && tint.a == 255;
    if (canCover && place.coverage && !shrinks) {
        quad.tint = tint;
        quad.detail = detail;
        return Laid::Blocks;
    }
    const auto pixelsShown = [&] {
        return std::abs(Vector2::Cross(transform.right, transform.up) * area.width * area.height);
    };
    const bool covers = canCover && place.opaque && (place.coverage || pixelsShown() >= kLargeOnScreen);
    quad = OnScreen(place, cache.from, cache.to, cache.uvFrom, cache.uvTo, tint, detail, covers);
    if (canCover && !shrinks && !covers) {
        if (place.opaque) {
            quad.hides = ReadyQuad::Hides::Whole;
        } else if (!place.solid.empty() && pixelsShown() >= kWorthHidingOnScreen) {
            quad.hides = ReadyQuad::Hides::WhereSolid;
        }
    }
    return Laid::Quad;
}

/// A large picture is drawn block by block: its empty blocks not at all, and its opaque ones without blending, which
/// also lets the device pass over what lies under them. Runs of alike blocks in a row make one quad.
void DrawList::AppendVisibleBlocks(const Atlas::Place& place, const QuadAxis& across, const QuadAxis& up, Pixel tint,
                                   Detail detail) {
    using Block = Atlas::Coverage::Block;
    const Atlas::Coverage& coverage = *place.coverage;
    const int pixelsAcross = coverage.width, pixelsUp = coverage.height;
    const auto [firstColumn, lastColumn] = BlocksUnder(across, coverage.columns, pixelsAcross);
    const auto [firstRow, lastRow] = BlocksUnder(up, coverage.rows, pixelsUp);
    for (const bool covers : {false, true}) {
        for (int row = firstRow; row <= lastRow; ++row) {
            const QuadAxis rowPart = up.Part(BlockEdge(row, pixelsUp), BlockEdge(row + 1, pixelsUp));
            for (int column = firstColumn; column <= lastColumn;) {
                const Block block = coverage.At(column, row);
                int end = column + 1;
                while (end <= lastColumn && coverage.At(end, row) == block) ++end;
                if (block != Block::Empty && (block == Block::Opaque) == covers) {
                    const QuadAxis part = across.Part(BlockEdge(column, pixelsAcross), BlockEdge(end, pixelsAcross));
                    AppendQuad(place, {part.from, rowPart.from}, {part.to, rowPart.to}, {part.uvFrom, rowPart.uvFrom},
                               {part.uvTo, rowPart.uvTo}, tint, detail, covers);
                    if (!covers) NoteHidingQuad(&place);
                }
                column = end;
            }
        }
    }
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> corners,
                            std::span<const std::uint32_t> triangles) {
    if (triangles.empty()) return;
    const Atlas::Place& place = Locate(texture);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Neighbouring corners mostly share a colour, which is then worked out once.
    const Color* lastColor = nullptr;
    Pixel tint{};
    for (const Vertex& corner : corners) {
        if (!lastColor || !SameBits(corner.color, *lastColor)) tint = Tint(corner.color);
        lastColor = &corner.color;
        AppendVertex(place, corner.position, corner.uv, tint);
    }
    DrawCommand& command = CommandFor(place.surface, false, Detail::Smaller);
    command.indexCount += static_cast<int>(triangles.size());
    for (const std::uint32_t index : triangles) indices.push_back(first + index);
}

Rect DrawList::View() const {
    const PixelRect& clip = clips.back();
    return transform.Inverse().Bounds(Rect(clip.x, clip.y, clip.width, clip.height));
}

void DrawList::PushClip(const Rect& area) {
    knowsInView = false;
    const Rect box = transform.Bounds(area);
    const PixelRect outer = clips.back();
    const auto within = [](float value, int start, int length) {
        return start + static_cast<int>(std::lround(Saturated((value - start) / length) * length));
    };
    const int left = within(box.x, outer.x, outer.width), bottom = within(box.y, outer.y, outer.height);
    clips.push_back({left, bottom, within(box.x + box.width, outer.x, outer.width) - left,
                     within(box.y + box.height, outer.y, outer.height) - bottom});
}

void DrawList::PopClip() {
    knowsInView = false;
    if (clips.size() > 1) clips.pop_back();
}

void DrawList::BeginMask() { masks.push_back({.firstCommand = commands.size()}); }

void DrawList::SetMaskCutoff(float cutoff) { masks.back().cutoff = cutoff; }

void DrawList::UseMask(MaskSide side) {
    masks.back().endCommand = commands.size();
    masks.back().side = side;
}

void DrawList::EndMask() {
    const Mask mask = masks.back();
    masks.pop_back();
    // The same shapes again undo what they raised.
    for (std::size_t i = mask.firstCommand; i < mask.endCommand; ++i) {
        DrawCommand undo = commands[i];
        undo.kind = DrawCommand::Kind::LowerMask;
        ++undo.maskLevel;
        commands.push_back(undo);
    }
}

void DrawList::BeginCapture() { commands.push_back({.kind = DrawCommand::Kind::BeginCapture, .clip = clips.front()}); }

void DrawList::EndCapture(const Material* material) {
    commands.push_back({.kind = DrawCommand::Kind::EndCapture, .clip = clips.front()});
    SetTransform({});
    SetMaterial(material);
    AppendQuad({.surface = DrawCommand::kCapturedPicture}, {0, 0}, Vector2(width, height), {0, 0}, {1, 1},
               Tint(Color::White), Detail::Full);
}

int DrawList::DrawCalls() const {
    return static_cast<int>(
        std::ranges::count_if(commands, [](const DrawCommand& command) { return command.indexCount > 0; }));
}

void DrawList::Prepare(const Texture* texture, const Rect& area, const Rect& uv, bool cropped, QuadCache& cache) {
    const std::uint64_t serial = (texture ? *texture : Texture::White()).Serial();
    const Atlas::Place& place = Locate(texture);
    QuadAxis across{area.x, area.x + area.width, uv.x, uv.x + uv.width};
    QuadAxis up{area.y, area.y + area.height, uv.y, uv.y + uv.height};
    cache.atlasGeneration = atlas.Generation();
    cache.texture = serial;
    cache.alone = paint.alone;
    cache.cropped = cropped;
    cache.area = area;
    cache.uv = uv;
    cache.place = &place;
    cache.shows =
        !cropped ||
        (across.Crop(place.visibleLeft, place.visibleRight) && up.Crop(place.visibleBottom, place.visibleTop));
    cache.from = {across.from, up.from};
    cache.to = {across.to, up.to};
    cache.uvFrom = {across.uvFrom, up.uvFrom};
    cache.uvTo = {across.uvTo, up.uvTo};
}

inline bool DrawList::Holds(const QuadCache& cache, const Texture* texture, const Rect& area, const Rect& uv,
                            bool alone, bool cropped) const {
    return cache.place && cache.atlasGeneration == atlas.Generation() &&
           cache.texture == (texture ? *texture : Texture::White()).Serial() && cache.alone == alone &&
           cache.cropped == cropped && SameBits(cache.area, area) && SameBits(cache.uv, uv);
}

const Atlas::Place& DrawList::Locate(const Texture* texture) {
    if (!texture) texture = &Texture::White();
    const std::uint64_t key = texture->Serial() * 2 + paint.alone;
    Located& slot = located[texture->Serial() % kLocatedSlots];
    if (slot.key != key) slot = {key, &atlas.Locate(*texture, paint.alone)};
    return *slot.place;
}

inline Pixel DrawList::Tint(const Color& color, const Paint& drawnWith, QuadCache& cache) {
    if (cache.tinted && cache.additive == drawnWith.additive && SameBits(cache.color, color) &&
        SameBits(cache.paintTint, drawnWith.tint)) {
        return cache.tint;
    }
    return Retint(color, drawnWith, cache);
}

Pixel DrawList::Retint(const Color& color, const Paint& drawnWith, QuadCache& cache) {
    cache.tint = Tint(color, drawnWith);
    cache.tinted = true;
    cache.additive = drawnWith.additive;
    cache.color = color;
    cache.paintTint = drawnWith.tint;
    return cache.tint;
}

Pixel DrawList::Tint(const Color& color, const Paint& drawnWith) {
    const Color& by = drawnWith.tint;
    const float alpha = Saturated(color.a * by.a);
    // With premultiplied colours, light that hides nothing is simply a colour with no alpha.
    return {ToByte(Saturated(color.r * by.r) * alpha), ToByte(Saturated(color.g * by.g) * alpha),
            ToByte(Saturated(color.b * by.b) * alpha), ToByte(drawnWith.additive ? 0 : alpha)};
}

inline void DrawList::AppendVertex(const Atlas::Place& place, Vector2 position, Vector2 uv, Pixel tint) {
    const Vector2 onScreen = transform(position);
    vertices.push_back(
        {onScreen.x, onScreen.y, place.left + uv.x * place.width, place.bottom + uv.y * place.height, tint});
}

/// As four calls of `AppendVertex` would place them, with each number worked out once.
inline DrawList::ReadyQuad DrawList::OnScreen(const Atlas::Place& place, Vector2 from, Vector2 to, Vector2 uvFrom,
                                              Vector2 uvTo, Pixel tint, Detail detail, bool covers) const {
    return {.corners = {transform(from), transform({to.x, from.y}), transform(to), transform({from.x, to.y})},
            .left = place.left + uvFrom.x * place.width,
            .bottom = place.bottom + uvFrom.y * place.height,
            .right = place.left + uvTo.x * place.width,
            .top = place.bottom + uvTo.y * place.height,
            .tint = tint,
            .detail = detail,
            .covers = covers,
            .hides = ReadyQuad::Hides::Nothing,
            .shows = true,
            .place = &place};
}

inline void DrawList::AppendQuad(const Atlas::Place& place, Vector2 from, Vector2 to, Vector2 uvFrom, Vector2 uvTo,
                                 Pixel tint, Detail detail, bool covers) {
    Append(OnScreen(place, from, to, uvFrom, uvTo, tint, detail, covers));
}

inline void DrawList::Append(const ReadyQuad& quad) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const auto& [a, b, c, d] = quad.corners;
    vertices.insert(vertices.end(), {{a.x, a.y, quad.left, quad.bottom, quad.tint},
                                     {b.x, b.y, quad.right, quad.bottom, quad.tint},
                                     {c.x, c.y, quad.right, quad.top, quad.tint},
                                     {d.x, d.y, quad.left, quad.top, quad.tint}});
    CommandFor(quad.place->surface, quad.covers, quad.detail).indexCount += 6;
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    if (quad.hides != ReadyQuad::Hides::Nothing) {
        NoteHidingQuad(quad.hides == ReadyQuad::Hides::WhereSolid ? quad.place : nullptr);
    }
}

inline Detail DrawList::DetailOf(const Texture& texture, const Rect& area, const Rect& uv) const {
    const float texelsAcross = std::abs(uv.width) * texture.Width();
    const float pixelsAcross = (transform.right * area.width).Length();
    if (texelsAcross > 2 * pixelsAcross) return Detail::Smaller;
    const float texelsUp = std::abs(uv.height) * texture.Height();
    const float pixelsUp = (transform.up * area.height).Length();
    if (texelsUp > 2 * pixelsUp) return Detail::Smaller;
    // With its bias of half a level, the device takes the full size level while a pixel spans up to two texels. An
    // upright quad's span is reckoned along its sides, a few millionths off at most, so from a hundredth over half
    // its size on that is sure; a turned one's may be reckoned up to half a level over, so from three quarters on.
    const bool upright = transform.right.y == 0 && transform.up.x == 0;
    const float least = upright ? 0.505f : 0.75f;
    return texelsAcross * least <= pixelsAcross && texelsUp * least <= pixelsUp ? Detail::Full : Detail::Unsure;
}

bool DrawList::IsWritingMask() const { return !masks.empty() && !masks.back().side; }

inline DrawCommand& DrawList::CommandFor(int surface, bool covers, Detail detail) {
    // Unmasked, most shapes join the command before them: that test alone, on the fields that can differ.
    if (masks.empty() && !commands.empty()) {
        const DrawCommand& last = commands.back();
        if (last.kind == DrawCommand::Kind::Triangles && last.surface == surface && last.style == paint.style &&
            last.covers == covers && last.maskLevel == DrawCommand::kUnmasked && last.cutoff == 0 &&
            last.clip == clips.back()) {
            return CommandOfDetail(detail);
        }
    }
    return NewCommandFor(surface, covers, detail);
}

/// Choosing a level costs software GL a third more for every pixel, so in a run of shapes that would otherwise make
/// one command, those that come from the full size level whatever is chosen are parted from those that shrink and
/// drawn without choosing. Any other shape is drawn as it would be in the one command: with levels if anything in
/// the run shrinks, before it or after it.
inline DrawCommand& DrawList::CommandOfDetail(Detail detail) {
    DrawCommand& last = commands.back();
    // Mostly a shape is of the kind of those before it and joins them as they stand.
    const bool joinsAsItStands = detail == Detail::Smaller ? last.shrinks
                                 : detail == Detail::Full  ? !last.shrinks
                                                           : last.shrinks || !(last.fullSizeOnly || last.runShrinks);
    return joinsAsItStands ? last : PartOrJoin(detail);
}

DrawCommand& DrawList::PartOrJoin(Detail detail) {
    DrawCommand& last = commands.back();
    bool parts = false;
    switch (detail) {
        case Detail::Full: parts = last.shrinks; break;
        case Detail::Unsure:
            parts = last.runShrinks && !last.shrinks;
            last.fullSizeOnly = last.fullSizeOnly && parts;
            break;
        case Detail::Smaller:
            parts = last.fullSizeOnly;
            last.shrinks = last.shrinks || !parts;
            last.runShrinks = true;
            break;
    }
    if (!parts) return last;
    DrawCommand next = last;
    next.firstIndex = static_cast<int>(indices.size());
    next.indexCount = 0;
    next.shrinks = detail != Detail::Full;
    next.fullSizeOnly = !next.shrinks;
    return commands.emplace_back(next);
}

DrawCommand& DrawList::NewCommandFor(int surface, bool covers, Detail detail) {
    DrawCommand wanted{.clip = clips.back(), .surface = surface, .style = paint.style, .covers = covers};
    if (!masks.empty()) {
        wanted.maskLevel = static_cast<int>(std::ranges::count(masks, MaskSide::Inside, &Mask::side));
        if (IsWritingMask()) {
            wanted.kind = DrawCommand::Kind::RaiseMask;
            wanted.cutoff = masks.back().cutoff;
        }
    }
    const bool opensMask = IsWritingMask() && masks.back().firstCommand == commands.size();
    if (!commands.empty() && !opensMask) {
        DrawCommand& last = commands.back();
        if (last.kind == wanted.kind && last.surface == surface && last.style == wanted.style &&
            last.clip == wanted.clip && last.maskLevel == wanted.maskLevel && last.cutoff == wanted.cutoff &&
            last.covers == wanted.covers) {
            return CommandOfDetail(detail);
        }
    }
    wanted.firstIndex = static_cast<int>(indices.size());
    wanted.shrinks = wanted.runShrinks = detail == Detail::Smaller;
    wanted.fullSizeOnly = detail == Detail::Full;
    return commands.emplace_back(wanted);
}

void DrawList::LeaveOutHidden() {
    // From the last command back, so that what covers is known before what it covers. A full-screen pass draws
    // into a picture of its own, which covers on the screen do not touch.
    hiddenOnScreen.Reset(width, height);
    CoverGrid* hidden = &hiddenOnScreen;
    shownCommands.clear();
    hidingCursor = hidingQuads.size();
    for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
        switch (command->kind) {
            case DrawCommand::Kind::Clear:
                if (!hidden->IsAnyUncovered(command->clip)) continue;
                // Nothing lies under the first command.
                if (std::next(command) != commands.rend()) hidden->Cover(command->clip);
                break;
            case DrawCommand::Kind::EndCapture:
                hiddenInCapture.Reset(width, height);
                hidden = &hiddenInCapture;
                break;
            case DrawCommand::Kind::BeginCapture: hidden = &hiddenOnScreen; break;
            case DrawCommand::Kind::Triangles:
                if (!LeaveOutHiddenQuadByQuad(*command, *hidden)) LeaveOutHiddenIn(*command, *hidden);
                continue;
            // The stencil that a mask leaves counts under covers too.
            case DrawCommand::Kind::RaiseMask:
            case DrawCommand::Kind::LowerMask: break;
        }
        shownCommands.push_back(*command);
    }
    std::reverse(shownCommands.begin(), shownCommands.end());
    std::swap(commands, shownCommands);
}

/// A command that covers with a few quads that lie over each other, as the layers of a bar do, is taken a quad at a
/// time from the last, each as a draw of its own, so that each is drawn only where those after it leave it showing.
/// They are drawn in the same order, blending nothing in, so each pixel comes out as before. False where the quads
/// lie apart, as a picture's opaque blocks do, or where the command is not such.
bool DrawList::LeaveOutHiddenQuadByQuad(DrawCommand& command, CoverGrid& hidden) {
    const int first = command.firstIndex, end = first + command.indexCount;
    if (!command.covers || command.maskLevel != DrawCommand::kUnmasked || command.indexCount <= 6 ||
        command.indexCount > 6 * kMostQuadsApart || command.indexCount % 6 != 0) {
        return false;
    }
    std::array<PixelRect, kMostQuadsApart> boxes;
    bool overlap = false;
    for (int at = first, quad = 0; at < end; at += 6, ++quad) {
        const std::uint32_t* corner = indices.data() + at;
        if (!(corner[1] == corner[0] + 1 && corner[2] == corner[0] + 2 && corner[3] == corner[0] &&
              corner[4] == corner[0] + 2 && corner[5] == corner[0] + 3)) {
            return false;
        }
        boxes[quad] = TouchedPixels(command, at, at + 6);
        for (int other = 0; other < quad; ++other) {
            const PixelRect& a = boxes[quad];
            const PixelRect& b = boxes[other];
            const std::int64_t across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            const std::int64_t up = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
            overlap = overlap || (across > 0 && up > 0 && across * up > kPixelsPerBox);
        }
    }
    if (!overlap) return false;
    for (int at = end - 6; at >= first; at -= 6) {
        DrawCommand quad = command;
        quad.firstIndex = at;
        quad.indexCount = 6;
        LeaveOutHiddenIn(quad, hidden);
    }
    return true;
}

/// Keeps what of the command shows, then lets the quads in it that cover add the pixels they are sure to fill.
void DrawList::LeaveOutHiddenIn(DrawCommand& command, CoverGrid& hidden) {
    const int first = command.firstIndex, end = first + command.indexCount;
    // Where nothing is covered yet, all that the command draws within its clip shows, as it is: small shapes in
    // front of everything, such as dust, cost no walk.
    if (hidden.IsNothingCoveredIn(command.clip)) {
        shownCommands.push_back(command);
    } else if (!KeepShownTriangles(command, hidden)) {
        return;
    }

    const bool unmasked = command.maskLevel == DrawCommand::kUnmasked;
    for (; hidingCursor > 0 && hidingQuads[hidingCursor - 1].firstIndex >= first; --hidingCursor) {
        const HidingQuad& quad = hidingQuads[hidingCursor - 1];
        if (!unmasked || quad.firstIndex >= end) continue;
        if (quad.solidIn) {
            CoverSolid(&vertices[quad.firstVertex], *quad.solidIn, command.clip, hidden);
        } else {
            Cover(&vertices[quad.firstVertex], command.clip, hidden);
        }
    }
    if (!command.covers || !unmasked) return;
    // A quad is two triangles on four corners in a row, as AppendQuad makes them.
    for (int at = command.firstIndex; at + 6 <= end;) {
        const std::uint32_t* quad = indices.data() + at;
        if (!(quad[1] == quad[0] + 1 && quad[2] == quad[0] + 2 && quad[3] == quad[0] && quad[4] == quad[0] + 2 &&
              quad[5] == quad[0] + 3)) {
            at += 3;  // Half of a quad was hidden.
            continue;
        }
        at += 6;
        Cover(&vertices[quad[0]], command.clip, hidden);
    }
}

/// Keeps the triangles that show at least a pixel, in their order, at the end of the command's range of indices, and
/// draws them only in boxes round what shows. False when none shows.
bool DrawList::KeepShownTriangles(DrawCommand& command, CoverGrid& hidden) {
    const int first = command.firstIndex, end = first + command.indexCount;
    int kept = end;
    PixelRect shown{};
    // The two triangles of an upright quad touch the same pixels, so the second asks nothing again.
    PixelRect lastTouched{-1, -1, 0, 0}, lastOpen{};
    for (int last = end; last > first; last -= 3) {
        // Only a large triangle is worth finding the part of that shows.
        const PixelRect touched = TouchedPixels(command, last - 3, last);
        const bool isLarge = static_cast<std::int64_t>(touched.width) * touched.height > kPixelsPerBox;
        const PixelRect open = touched == lastTouched              ? lastOpen
                               : isLarge                          ? hidden.Uncovered(touched)
                               : hidden.IsAnyUncovered(touched) ? touched
                                                                : PixelRect{};
        lastTouched = touched;
        lastOpen = open;
        if (open.width == 0) continue;
        shown = Around(shown, open);
        kept -= 3;
        std::copy(indices.begin() + last - 3, indices.begin() + last, indices.begin() + kept);
    }
    if (kept == end) return false;
    command.firstIndex = kept;
    command.indexCount = end - kept;

    // Scissoring leaves the pixels that are drawn as they were, where cutting the shapes would not. A box more is
    // a draw call more, worth it only where it saves many pixels.
    std::array<PixelRect, kMostBoxesACommand> boxes;
    const bool isLarge = static_cast<std::int64_t>(shown.width) * shown.height > 4 * kPixelsPerBox;
    const int boxCount = isLarge ? hidden.UncoveredBoxes(shown, kPixelsPerBox, boxes) : (boxes[0] = shown, 1);
    for (int i = boxCount - 1; i >= 0; --i) {
        if (boxCount > 1 && !IsAnyTouchedIn(command, boxes[i])) continue;
        shownCommands.emplace_back(command).clip = boxes[i];
    }
    return true;
}

/// Whether any triangle of the command may touch a pixel of `box`: a box round uncovered pixels that none reaches
/// is not worth a draw call. A command of many shapes is taken to.
bool DrawList::IsAnyTouchedIn(const DrawCommand& command, const PixelRect& box) const {
    if (command.indexCount > 3 * kMostTrianglesLookedAt) return true;
    for (int at = command.firstIndex; at < command.firstIndex + command.indexCount; at += 3) {
        const PixelRect touched = TouchedPixels(command, at, at + 3);
        if (touched.x < box.x + box.width && box.x < touched.x + touched.width && touched.y < box.y + box.height &&
            box.y < touched.y + touched.height) {
            return true;
        }
    }
    return false;
}

/// Only an upright quad is sure to fill the whole box within its edges.
void DrawList::Cover(const ScreenVertex* corner, const PixelRect& clip, CoverGrid& hidden) {
    const bool upright = (corner[0].y == corner[1].y && corner[1].x == corner[2].x && corner[2].y == corner[3].y &&
                          corner[3].x == corner[0].x) ||
                         (corner[0].x == corner[1].x && corner[1].y == corner[2].y && corner[2].x == corner[3].x &&
                          corner[3].y == corner[0].y);
    if (!upright || !std::isfinite(corner[0].x + corner[0].y + corner[2].x + corner[2].y)) return;
    const auto [left, right] = std::minmax(corner[0].x, corner[2].x);
    const auto [bottom, top] = std::minmax(corner[0].y, corner[2].y);
    hidden.Cover(Within(PixelsFilled(left, right), PixelsFilled(bottom, top), clip));
}

/// Texels of slack for the device's rounding of a point in a picture.
constexpr float kTexelDoubt = 1.0f / 16;

void DrawList::CoverSolid(const ScreenVertex* corner, const Atlas::Place& place, const PixelRect& clip,
                          CoverGrid& hidden) {
    // Along the first edge the picture's first axis runs, along the second its second; either may lie on the screen's
    // first axis, as one turned by a right angle does.
    const ScreenVertex &a = corner[0], &b = corner[1], &c = corner[2];
    const bool level = a.y == b.y && b.x == c.x, turned = a.x == b.x && b.y == c.y;
    if (!(level || turned) || !std::isfinite(a.x + a.y + c.x + c.y)) return;
    struct Axis {
        float from, to, texelFrom, texelTo;
        /// The pixels sure to sample only texels from `low` to `high`: [first, end).
        std::pair<int, int> Filled(float low, float high) const {
            low = std::max(low, std::min(texelFrom, texelTo)) + kTexelDoubt;
            high = std::min(high, std::max(texelFrom, texelTo)) - kTexelDoubt;
            if (!(low < high)) return {0, 0};
            const float perTexel = (to - from) / (texelTo - texelFrom);
            const float atLow = from + (low - texelFrom) * perTexel, atHigh = from + (high - texelFrom) * perTexel;
            return PixelsFilled(std::min(atLow, atHigh), std::max(atLow, atHigh));
        }
    };
    const float across = static_cast<float>(place.surfaceWidth), up = static_cast<float>(place.surfaceHeight);
    const Axis first{level ? a.x : a.y, level ? b.x : b.y, a.u * across, b.u * across};
    const Axis second{level ? b.y : b.x, level ? c.y : c.x, b.v * up, c.v * up};
    const auto cover = [&](const PixelRect& box) {
        const auto alongFirst = first.Filled(box.x, box.x + box.width);
        const auto alongSecond = second.Filled(box.y, box.y + box.height);
        hidden.Cover(level ? Within(alongFirst, alongSecond, clip) : Within(alongSecond, alongFirst, clip));
    };
    if (!place.coverage) {
        for (const PixelRect& box : place.solid) cover(box);
        return;
    }
    // A run of partial blocks of a large picture: each block's own box.
    const Atlas::Coverage& coverage = *place.coverage;
    const auto blocks = [](const Axis& axis, int count) {
        const auto [low, high] = std::minmax(axis.texelFrom, axis.texelTo);
        const float size = Atlas::Coverage::kBlockSize;
        return std::pair(std::clamp(static_cast<int>(std::floor(low / size + 1e-3f)), 0, count),
                         std::clamp(static_cast<int>(std::ceil(high / size - 1e-3f)), 0, count));
    };
    const auto [firstColumn, endColumn] = blocks(first, coverage.columns);
    const auto [firstRow, endRow] = blocks(second, coverage.rows);
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            const PixelRect& box = coverage.SolidIn(column, row);
            if (box.width > 0) cover(box);
        }
    }
}

/// A quad just added that hides what lies under it although it is blended: all it shows is opaque, so blending
/// takes nothing from below; or all it shows within the solid boxes of its picture.
void DrawList::NoteHidingQuad(const Atlas::Place* solidIn) {
    const auto firstIndex = static_cast<int>(indices.size()) - 6;
    hidingQuads.push_back({firstIndex, indices[firstIndex], solidIn});
}

PixelRect DrawList::TouchedPixels(const DrawCommand& command, int firstIndex, int endIndex) const {
    float left = kFarOff, right = -kFarOff, bottom = kFarOff, top = -kFarOff;
    for (int i = firstIndex; i < endIndex; ++i) {
        const ScreenVertex& corner = vertices[indices[i]];
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return command.clip;
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return Within(PixelsTouched(left, right), PixelsTouched(bottom, top), command.clip);
}

}  // namespace engine
