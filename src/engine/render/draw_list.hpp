#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/render/affine.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/cover_grid.hpp"
#include "engine/render/material.hpp"

namespace engine {

class Shader;
class Texture;

/// A corner of a triangle. Texture coordinates run from (0, 0) at the texture's bottom left to (1, 1).
struct Vertex {
    Vector2 position{};
    Vector2 uv{};
    Color color = Color::White;
};

/// A vertex as the device gets it: screen pixels, atlas coordinates and a premultiplied tint.
struct ScreenVertex {
    float x, y, u, v;
    Pixel tint;
};

/// A material's property as it was when it was used: a number, or the surface of a texture.
struct DrawValue {
    std::string_view name;
    Vector4 number;
    std::optional<int> surface;
};

/// A shader (null for plain drawing) and where its values lie in the list.
struct DrawStyle {
    const Shader* shader = nullptr;
    std::size_t firstValue = 0;
    std::size_t valueCount = 0;
};

struct DrawCommand {
    enum class Kind { Triangles, RaiseMask, LowerMask, Clear, BeginCapture, EndCapture };
    static constexpr int kCapturedPicture = -1;
    static constexpr int kUnmasked = -1;

    Kind kind = Kind::Triangles;
    PixelRect clip{};
    int surface = 0;
    int style = 0;
    int maskLevel = kUnmasked;  ///< Only pixels whose stencil has this value are touched.
    float cutoff = 0;
    /// It is drawn with the smaller levels of its surface too, as something in it, or in the commands it was parted
    /// from, may be shown at less than half its size.
    bool shrinks = false;
    /// All of it comes from the full size level of its surface whether or not levels are chosen.
    bool fullSizeOnly = false;
    /// Something in it, or in the commands before it that it was parted from, is shown at less than half its size.
    bool runShrinks = false;
    /// All of it is opaque, so it is drawn over what lies under it without blending.
    bool covers = false;
    int firstIndex = 0;
    int indexCount = 0;
    Color color{};  ///< Of a clear.
};

enum class MaskSide { Inside, Outside };

/// What a shape asks of the smaller levels of its surface.
enum class Detail : std::uint8_t {
    /// It comes from the full size level whether or not levels are chosen.
    Full,
    /// It may come from a smaller level where levels are chosen.
    Unsure,
    /// It is shown at less than half its size, and needs them.
    Smaller,
};

struct QuadAxis;

/// One frame's picture as plain data, in painting order. Neighbouring shapes that share an atlas page and a shader
/// become one command. It points at materials, so the host must draw it before the game runs on.
class DrawList {
public:
    /// What a quad that is drawn frame after frame comes to before its transform: its place in the atlas, its corners
    /// once its empty margins are cut off, and its tint. Whoever draws it keeps this and hands it back each time; it
    /// is worked out anew whenever anything that it came from has changed, so that the quad is what it would be
    /// without it.
    class QuadCache {
        friend class DrawList;

        std::uint64_t atlasGeneration = 0;
        std::uint64_t texture = 0;
        bool alone = false;
        bool cropped = false;
        Rect area{};
        Rect uv{};
        const Atlas::Place* place = nullptr;
        /// Whether anything is left once the margins are cut off.
        bool shows = false;
        Vector2 from{}, to{}, uvFrom{}, uvTo{};

        bool tinted = false;
        bool additive = false;
        Color color{};
        Color paintTint{};
        Pixel tint{};
    };

    /// A quad that `AddQuad` with a cache would add, worked out ahead of its turn: its corners on the screen, where
    /// they lie in the atlas, its tint, and what it asks of its command. `AddReady` then appends it as `AddQuad`
    /// would have at that point.
    struct ReadyQuad {
        enum class Hides : std::uint8_t { Nothing, Whole, WhereSolid };

        Vector2 corners[4];
        float left, bottom, right, top;
        Pixel tint;
        Detail detail;
        bool covers;
        Hides hides;
        /// Whether there is anything to append.
        bool shows;
        const Atlas::Place* place;
    };

    /// Starts a frame, keeping the memory of the last.
    void Reset(int screenWidth, int screenHeight);
    int Width() const { return width; }
    int Height() const { return height; }

    /// Maps the positions that follow to screen pixels, origin bottom left.
    void SetTransform(const Affine& toScreen) {
        transform = toScreen;
        knowsInView = false;
    }
    /// Notes that `area` has been found in view under the current transform and clip, so that a quad over exactly
    /// that area is not tested again. A new transform or clip forgets it.
    void MarkInView(const Rect& area) {
        inView = area;
        knowsInView = true;
    }
    const Affine& CurrentTransform() const { return transform; }
    /// Null draws plainly.
    void SetMaterial(const Material* material, const MaterialProperties* overrides = nullptr) {
        // Renderers in a row mostly share their material and override nothing.
        if (material == paint.material && !paint.overridden && (!overrides || overrides->IsEmpty())) return;
        ChangeMaterial(material, overrides);
    }

    void Clear(const Color& color);
    /// A null texture is plain white. A negative size mirrors.
    void AddQuad(const Texture* texture, const Rect& area, const Color& color);
    void AddQuad(const Texture* texture, const Rect& area, const Rect& uv, const Color& color);
    /// The same, for a quad drawn again and again with the same `cache`.
    void AddQuad(const Texture* texture, const Rect& area, const Rect& uv, const Color& color, QuadCache& cache);
    /// Works out ahead what `AddQuad` with `cache` would add under the current transform, once `material` with no
    /// overrides is set, for an area already found in view there. False where it must wait for its turn: where the
    /// cache does not hold, or the quad is drawn block by block. Neither the list nor what it shows changes, and the
    /// atlas lets no place go within a frame, so the quad may be appended later in the frame, in another order.
    bool Ready(const Material* material, const Texture* texture, const Rect& area, const Rect& uv,
               const Color& color, QuadCache& cache, ReadyQuad& quad);
    /// Appends a quad that `Ready` gave, under the material it was given for.
    void AddReady(const ReadyQuad& quad);
    /// Three indices a triangle, in either winding.
    void AddTriangles(const Texture* texture, std::span<const Vertex> corners,
                      std::span<const std::uint32_t> triangles);

    bool IsInView(const Rect& area) const {
        const Rect box = transform.Bounds(area);
        const PixelRect& clip = clips.back();
        return box.x < clip.x + clip.width && box.x + box.width > clip.x && box.y < clip.y + clip.height &&
               box.y + box.height > clip.y;
    }
    /// A box round all that can be seen, in the current transform's own space.
    Rect View() const;

    /// Limits drawing to the screen box round `area`. Clips nest.
    void PushClip(const Rect& area);
    void PopClip();

    /// `BeginMask`, the mask's shapes, `UseMask`, what it masks, `EndMask`. Masks nest within an inside.
    void BeginMask();
    /// The shapes that follow count where their texture's alpha is at least this. At first 0: geometry alone.
    void SetMaskCutoff(float cutoff);
    void UseMask(MaskSide side = MaskSide::Inside);
    void EndMask();

    /// What is drawn between these two reaches the screen through `material`.
    void BeginCapture();
    void EndCapture(const Material* material);

    std::span<const DrawCommand> Commands() const { return commands; }
    std::span<const ScreenVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const DrawStyle> Styles() const { return styles; }
    std::span<const DrawValue> Values(const DrawStyle& style) const {
        return std::span(values).subspan(style.firstValue, style.valueCount);
    }
    Atlas& TextureAtlas() { return atlas; }
    int DrawCalls() const;

    /// Takes out of the finished list whatever opaque shapes drawn after it are sure to paint over, clears included,
    /// and narrows the clip of what they hide in part, so that no pixel is filled in vain and none comes out otherwise.
    void LeaveOutHidden();

private:
    /// What the current material comes to.
    struct Paint {
        const Material* material = nullptr;
        bool overridden = false;
        bool additive = false;
        bool alone = false;
        Color tint = Color::White;
        int style = 0;
    };
    struct Mask {
        std::size_t firstCommand = 0;
        std::size_t endCommand = 0;
        float cutoff = 0;
        std::optional<MaskSide> side{};  ///< Empty while its shapes are being added.
    };

    /// Where it is not yet in the list, a style stands as this.
    static constexpr int kStyleToCome = -1;
    /// What the quads of a cache come to.
    enum class Laid { Nothing, Quad, Blocks, NotKept };

    static Paint PaintOf(const Material* material, const MaterialProperties* overrides);
    /// That of `material` with no overrides, kept for the frame as renderers in a row mostly share it.
    const Paint& PaintAhead(const Material* material);
    void ChangeMaterial(const Material* material, const MaterialProperties* overrides);
    void AddValues(const MaterialProperties& properties);
    const Atlas::Place& Locate(const Texture* texture);
    /// What a quad of `cache` in view comes to under `drawnWith` and the current transform. `quad` holds the tint and
    /// detail of blocks too. Only under the current paint is a cache that does not hold filled anew; under another
    /// the quad is then not kept.
    Laid Lay(const Paint& drawnWith, const Texture* texture, const Rect& area, const Rect& uv, const Color& color,
             QuadCache& cache, ReadyQuad& quad);
    /// Whether `cache` was filled for these, with the atlas as it is.
    bool Holds(const QuadCache& cache, const Texture* texture, const Rect& area, const Rect& uv, bool alone,
               bool cropped) const;
    /// Fills `cache` anew for these, under the current paint.
    void Prepare(const Texture* texture, const Rect& area, const Rect& uv, bool cropped, QuadCache& cache);
    Pixel Tint(const Color& color) const { return Tint(color, paint); }
    static Pixel Tint(const Color& color, const Paint& drawnWith);
    /// The tint that `cache` keeps, worked out anew and kept there unless it holds.
    static Pixel Tint(const Color& color, const Paint& drawnWith, QuadCache& cache);
    static Pixel Retint(const Color& color, const Paint& drawnWith, QuadCache& cache);
    void AppendVertex(const Atlas::Place& place, Vector2 position, Vector2 uv, Pixel tint);
    ReadyQuad OnScreen(const Atlas::Place& place, Vector2 from, Vector2 to, Vector2 uvFrom, Vector2 uvTo, Pixel tint,
                       Detail detail, bool covers) const;
    void AppendQuad(const Atlas::Place& place, Vector2 from, Vector2 to, Vector2 uvFrom, Vector2 uvTo, Pixel tint,
                    Detail detail, bool covers = false);
    void Append(const ReadyQuad& quad);
    void AppendVisibleBlocks(const Atlas::Place& place, const QuadAxis& across, const QuadAxis& up, Pixel tint,
                             Detail detail);
    Detail DetailOf(const Texture& texture, const Rect& area, const Rect& uv) const;
    bool IsWritingMask() const;
    DrawCommand& CommandFor(int surface, bool covers, Detail detail);
    /// The same, where the command before does not take the shapes as it stands.
    DrawCommand& NewCommandFor(int surface, bool covers, Detail detail);
    /// The last command, or one parted from it for a shape of this detail.
    DrawCommand& CommandOfDetail(Detail detail);
    DrawCommand& PartOrJoin(Detail detail);
    void LeaveOutHiddenIn(DrawCommand& command, CoverGrid& hidden);
    bool LeaveOutHiddenQuadByQuad(DrawCommand& command, CoverGrid& hidden);
    bool KeepShownTriangles(DrawCommand& command, CoverGrid& hidden);
    bool IsAnyTouchedIn(const DrawCommand& command, const PixelRect& box) const;
    void Cover(const ScreenVertex* corners, const PixelRect& clip, CoverGrid& hidden);
    /// Covers what of the quad its picture's solid boxes are sure to fill.
    void CoverSolid(const ScreenVertex* corners, const Atlas::Place& place, const PixelRect& clip, CoverGrid& hidden);
    /// `solidIn` names the picture whose solid boxes hide, or none where the quad hides whole.
    void NoteHidingQuad(const Atlas::Place* solidIn = nullptr);
    /// The pixels that the triangles of these indices may touch within the command's clip.
    PixelRect TouchedPixels(const DrawCommand& command, int firstIndex, int endIndex) const;

    int width = 0;
    int height = 0;
    Affine transform;
    Rect inView;
    bool knowsInView = false;
    Paint paint;
    Paint paintAhead;
    bool knowsPaintAhead = false;
    std::vector<PixelRect> clips;
    std::vector<Mask> masks;

    /// A place that the atlas gave for a texture this frame, by its serial and whether it was wanted alone. A frame
    /// draws a few textures over and over, often in turns, and the atlas lets no place go within a frame.
    struct Located {
        std::uint64_t key = 0;
        const Atlas::Place* place = nullptr;
    };
    static constexpr std::size_t kLocatedSlots = 32;

    Atlas atlas;
    std::array<Located, kLocatedSlots> located{};

    std::vector<ScreenVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;
    std::vector<DrawStyle> styles;
    std::vector<DrawValue> values;

    /// What covers the screen, and the picture for a full-screen pass, from the end of the list back.
    CoverGrid hiddenOnScreen;
    CoverGrid hiddenInCapture;
    /// The commands that show, last first, while hidden ones are left out.
    std::vector<DrawCommand> shownCommands;
    /// Blended quads that hide what lies under them, wholly or where their pictures are solid, in the order added:
    /// where their indices and corners begin.
    struct HidingQuad {
        int firstIndex;
        std::uint32_t firstVertex;
        const Atlas::Place* solidIn;
    };
    std::vector<HidingQuad> hidingQuads;
    std::size_t hidingCursor = 0;
};

}  // namespace engine
