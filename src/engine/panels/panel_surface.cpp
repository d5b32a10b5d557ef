/*
 * Runs one Dear ImGui frame for the panels and hands its triangles to the engine's DrawList.
 * RunFrame resets the per-frame state and runs the hooks; the first call that needs the library
 * goes through Open, which feeds it input and begins one window over the whole screen. Controls
 * then draw into that window and number themselves from a shared counter. RunFrame ends the frame,
 * and AppendTo later converts the result. Panel rectangles become library pixels by the scale, and
 * screen pixels by a flip of y.
 */
#include "engine/panels/panel_surface.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/font.hpp"
#include "engine/render/texture.hpp"

namespace engine {
namespace {

/// The size, in pixels to the em, of the one set of glyphs that all panel text is scaled from.
constexpr float kGlyphSize = 28;
constexpr int kFontTextureWidth = 2048;
constexpr float kRounding = 3;
// Bytes, including the closing zero, so a field edits at most 255 bytes of UTF-8.
constexpr std::size_t kLongestField = 256;

// Read twice: CreateContext maps the library's keys to the engine's key numbers, and PassInput
// reports the held state under the same numbers. Those numbers index KeysDown, so they must fit in
// that array. A is there for selecting all with Control.
constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},        {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter},    {ImGuiKey_Escape, Key::Escape},    {ImGuiKey_A, Key::A},
};

ImVec2 ToLibrary(Vector2 point) { return {point.x, point.y}; }
ImU32 ToLibrary(const Color& color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}); }
ImRect ToLibrary(const Rect& area, float scale) {
    return {ToLibrary(area.Min() * scale), ToLibrary(area.Max() * scale)};
}

/// Between the library's pixels, which count from the top, and the screen's.
Vector2 Flipped(Vector2 point) { return {point.x, Screen::Height() - point.y}; }
// The flip swaps top and bottom, so the library's lower edge supplies the minimum. On a screen
// 1080 high, y from 100 to 150 becomes 930 to 980.
Rect ToScreen(const ImRect& area) {
    return Rect::FromMinMax(Flipped({area.Min.x, area.Max.y}), Flipped({area.Max.x, area.Min.y}));
}

Vertex ToVertex(const ImDrawVert& corner) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(corner.col);
    return {
        Flipped({corner.pos.x, corner.pos.y}), {corner.uv.x, 1 - corner.uv.y}, {color.x, color.y, color.z, color.w}};
}

// Bakes the glyphs into a texture whose ownership goes to the caller. The atlas keeps only a bare
// pointer to it, which comes back through the draw commands in AppendTo, so the texture has to
// outlive them.
std::shared_ptr<Texture> BuildFont(ImFontAtlas& atlas) {
    const Font& font = Font::Regular();
    ImFontConfig config;
    config.OversampleH = 1;
    atlas.TexDesiredWidth = kFontTextureWidth;
    atlas.TexGlyphPadding = 3;
    atlas.Flags = ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoBakedLines;
    // The library takes the height from ascent to descent, not the em. With an ascent of 0.9 and a
    // descent of 0.3, 28 pixels to the em means asking for 33.6.
    atlas.AddFontFromFileTTF(font.File().c_str(), kGlyphSize * (font.Ascent() + font.Descent()), &config,
                             atlas.GetGlyphRangesJapanese());
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        // The atlas starts at its top row and the bitmap at its bottom one, hence the reversed
        // row; ToVertex flips the texture coordinate to match.
        Pixel* row = &bitmap.At(0, height - 1 - y);
        // White with the coverage as alpha lets the vertex colour alone decide the ink.
        for (int x = 0; x < width; ++x) row[x] = {255, 255, 255, *coverage++};
    }
    auto texture = std::make_shared<Texture>("Panel glyphs", std::move(bitmap));
    atlas.SetTexID(texture.get());
    return texture;
}

/// `pen` is on the baseline, in the library's pixels.
void DrawGlyph(char32_t code, Vector2 pen, float size, ImU32 color) {
    const ImFont& font = *ImGui::GetFont();
    // A code beyond the library's character type would be cut by the cast into some other
    // character, so it becomes a question mark.
    const ImFontGlyph& glyph = *font.FindGlyph(code > IM_UNICODE_CODEPOINT_MAX ? '?' : static_cast<ImWchar>(code));
    const auto place = [&](float x, float y) {
        // The atlas places glyphs below the line's top by the rounded ascent. Taking off the same
        // rounded value puts the origin on the baseline, and the factor then scales, by 0.5 for
        // size 14.
        return ToLibrary(pen + Vector2(x, y - std::round(font.Ascent)) * (size / kGlyphSize));
    };
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // The library needs the room reserved before the quad is written: two triangles and four
    // corners.
    list.PrimReserve(6, 4);
    list.PrimRectUV(place(glyph.X0, glyph.Y0), place(glyph.X1, glyph.Y1), {glyph.U0, glyph.V0}, {glyph.U1, glyph.V1},
                    color);
}

}  // namespace

PanelSurface::~PanelSurface() {
    if (context) ImGui::DestroyContext(context);
}

void PanelSurface::RunFrame(FunctionRef<void()> drawPanels) {
    settings = {};
    lastControlId = 0;
    // Cleared here and not at the frame's end, so that Covers and Find can answer from the last
    // frame until the hooks run again.
    occupied.clear();
    opened = false;
    insideHooks = true;
    drawPanels();
    insideHooks = false;
    // If no hook used the surface, the library has no frame to end. `opened` keeps its value until
    // the next RunFrame, so AppendTo knows whether there is anything to draw.
    if (!opened) return;
    while (clipDepth > 0) PopClip();  // Left open by a hook that failed.
    ImGui::End();
    ImGui::Render();
}

void PanelSurface::AppendTo(DrawList& list) {
    if (!opened) return;
    list.SetTransform({});
    list.SetMaterial(nullptr);
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            // An empty command would also leave minmax without a value to return.
            if (command.ElemCount == 0) continue;
            const std::span indices(source->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            // Only the corners between the lowest and highest index are copied, and the indices
            // are shifted to match: 40 to 43 become four corners numbered 0 to 3.
            const auto [first, last] = std::ranges::minmax(indices);
            corners.clear();
            triangles.clear();
            // Indices count from the command's own vertex offset, which CreateContext tells the
            // library it may use.
            for (int i = first; i <= last; ++i) corners.push_back(ToVertex(source->VtxBuffer[command.VtxOffset + i]));
            for (const ImDrawIdx index : indices) triangles.push_back(index - first);
            list.PushClip(ToScreen(command.ClipRect));
            list.AddTriangles(static_cast<const Texture*>(command.TextureId), corners, triangles);
            list.PopClip();
        }
    }
}

void PanelSurface::Fill(const Rect& area, const Color& color) {
    Open();
    const ImRect box = ToLibrary(area, settings.scale);
    ImGui::GetWindowDrawList()->AddRectFilled(box.Min, box.Max, ToLibrary(color), kRounding * settings.scale);
}

void PanelSurface::Picture(const Rect& area, const Texture* texture, const Rect& uv, const Color& color) {
    Open();
    const ImRect box = ToLibrary(area, settings.scale);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    if (!texture) return list.AddRectFilled(box.Min, box.Max, ToLibrary(color));
    // Panel coordinates count v from the bottom and the library from the top, so the upper edge
    // becomes 1 - YMax.
    list.AddImage(const_cast<Texture*>(texture), box.Min, box.Max, {uv.XMin(), 1 - uv.YMax()},
                  {uv.XMax(), 1 - uv.YMin()}, ToLibrary(color));
}

void PanelSurface::Text(const Rect& area, const std::string& text, const GUIStyle& style, const Color& color) {
    Open();
    if (text.empty() || !ImGui::GetCurrentWindow()->ClipRect.Overlaps(ToLibrary(area, settings.scale))) return;
    // A text is laid out with y up, so it is given the area's mirror image.
    const Rect room(area.x + style.padding.x, style.padding.y - area.YMax(), area.width - 2 * style.padding.x,
                    area.height - 2 * style.padding.y);
    // Gets the full width, because LayOutText takes off the padding itself.
    LayOutText(text, style, area.width);
    // An excess of up to one unit is tolerated, so rounding does not cause a clip.
    const bool clipped = style.clipsText && (layout.Size().x > room.width + 1 || layout.Size().y > room.height + 1);
    if (clipped) PushClip(area);
    layout.ForEachGlyph(room, style.alignment, [&](const StyledCharacter& character, Vector2 pen, float size) {
        // A colour from the markup has not been tinted yet, whereas `color` arrives from the
        // caller ready for use.
        const ImU32 ink = ToLibrary(character.color ? *character.color * settings.color : color);
        // Undoes the mirroring. With y 100, height 30 and padding 5, the room spans -125 to -105,
        // which turns into 105 to 125 on the panel.
        pen = Vector2(pen.x, -pen.y) * settings.scale;
        size *= settings.scale;
        DrawGlyph(character.code, pen, size, ink);
        // Bold is a second copy, moved right by a twentieth of the size: one pixel at size 20.
        if (character.bold) DrawGlyph(character.code, pen + Vector2(size / 20, 0), size, ink);
    });
    if (clipped) PopClip();
}

// The result is at least one line high even for empty text. It needs no open frame, but it
// replaces the contents of the shared `layout`.
Vector2 PanelSurface::MeasureText(const std::string& text, const GUIStyle& style, float width) {
    LayOutText(text, style, width);
    return Vector2::Max(layout.Size(), {0, style.fontSize * TextLayout::Style().lineSpacing}) + style.padding * 2;
}

PanelSurface::Touch PanelSurface::Sense(const Rect& area, const std::string& tooltip) {
    Open();
    // The number is taken before the visibility test, so a control scrolled out of sight does not
    // shift the identifiers of those after it.
    const ImGuiID id = ImGui::GetCurrentWindow()->GetID(++lastControlId);
    const ImRect box = ToLibrary(area, settings.scale);
    Touch touch{.position = Flipped(Input::PointerPosition()) / settings.scale};
    // The library turns down an item outside the clip; the touch then has a position but is
    // neither clicked nor held.
    if (!ImGui::ItemAdd(box, id)) return touch;
    bool hovered = false;
    touch.clicked = ImGui::ButtonBehavior(box, id, &hovered, &touch.held);
    // The text goes in as an argument, so percent signs in it are shown as they are.
    if (hovered && !tooltip.empty()) ImGui::SetTooltip("%s", tooltip.c_str());
    return touch;
}

bool PanelSurface::EditText(const Rect& area, std::string& text, const GUIStyle& style, const Color& color) {
    Open();
    const ImRect box = ToLibrary(area, settings.scale);
    std::array<char, kLongestField> buffer{};
    // One byte is left out of the copy, so the zeroed buffer stays terminated.
    text.copy(buffer.data(), buffer.size() - 1);

    // The field's label is the same each time, so the pushed number is what tells one field from
    // another.
    ImGui::PushID(++lastControlId);
    // The library multiplies this by its global scale, so that is divided out. Size 14 at scale 1
    // gives 14 / 28 / 0.6, about 0.83, and ends as half the baked size. It must precede the
    // padding, which reads the resulting font size to centre the line.
    ImGui::SetWindowFontScale(style.fontSize * settings.scale / kGlyphSize / ImGui::GetIO().FontGlobalScale);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {style.padding.x * settings.scale, (box.GetHeight() - ImGui::GetFontSize()) / 2});
    // The ground is transparent because Panel::TextField has already filled it.
    ImGui::PushStyleColor(ImGuiCol_FrameBg, 0);
    ImGui::PushStyleColor(ImGuiCol_Text, ToLibrary(color));
    ImGui::SetCursorScreenPos(box.Min);
    // The library gives zero and negative widths a special meaning, so the width is kept at one or
    // more.
    ImGui::SetNextItemWidth(std::max(box.GetWidth(), 1.f));
    const bool edited = ImGui::InputText("##field", buffer.data(), buffer.size());
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar();
    ImGui::PopID();

    if (edited) text = buffer.data();
    return edited;
}

bool PanelSurface::IsAnyControlHeld() {
    Open();
    // A press on the window's empty ground makes its move identifier active, which does not count
    // as holding a control.
    return ImGui::IsAnyItemActive() && ImGui::GetActiveID() != ImGui::GetCurrentWindow()->MoveId;
}

bool PanelSurface::IsPointerIn(const Rect& area) {
    Open();
    const ImRect box = ToLibrary(area, settings.scale);
    return ImGui::IsMouseHoveringRect(box.Min, box.Max);
}

void PanelSurface::PushClip(const Rect& area) {
    Open();
    const ImRect box = ToLibrary(area, settings.scale);
    // The last argument intersects the new clip with the current one, so a nested clip can only
    // narrow.
    ImGui::PushClipRect(box.Min, box.Max, true);
    ++clipDepth;
}

void PanelSurface::PopClip() {
    if (clipDepth == 0) throw InvalidOperationError("no clip is open");
    ImGui::PopClipRect();
    --clipDepth;
}

void PanelSurface::Occupy(const Rect& area, std::string_view text, bool stopsPointers) {
    Open();
    ImRect box = ToLibrary(area, settings.scale);
    // Parts hidden by a clip neither stop pointers nor count as shown, and a place wholly hidden
    // is not recorded.
    box.ClipWithFull(ImGui::GetCurrentWindow()->ClipRect);
    if (box.GetArea() > 0) occupied.push_back({ToScreen(box), std::hash<std::string_view>()(text), stopsPointers});
}

bool PanelSurface::Covers(Vector2 screenPoint) const {
    return std::ranges::any_of(
        occupied, [&](const Occupied& place) { return place.stopsPointers && place.area.Contains(screenPoint); });
}

std::optional<Rect> PanelSurface::Find(std::string_view text) const {
    // Of several places with the same text, the one recorded first wins.
    const auto found = std::ranges::find(occupied, std::hash<std::string_view>()(text), &Occupied::textHash);
    return found == occupied.end() ? std::nullopt : std::optional(found->area);
}

void PanelSurface::CreateContext() {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps the library from saving window settings to a file.
    io.IniFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.FontGlobalScale = 0.6f;  // Only tooltips are shown at this size.
    for (const auto& [named, key] : kKeys) io.KeyMap[named] = static_cast<int>(key);
    // The atlas has to be built before the first NewFrame, which Open calls after this.
    fontTexture = BuildFont(*io.Fonts);
}

void PanelSurface::Open() {
    if (!insideHooks) throw InvalidOperationError("panels are drawn only from OnPanel");
    if (opened) return;
    if (!context) CreateContext();
    opened = true;
    // NewFrame works from the input it finds, so this must come first.
    PassInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    // The window spans the screen because its bounds clip what is drawn in it.
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("Panels", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar(2);
}

void PanelSurface::PassInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToLibrary(Screen::Size());
    // The library demands a positive time step after its first frame, even when no time has
    // passed.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    const Pointer* pointer = Input::PrimaryPointer();
    // A cancelled pointer is moved off the screen, so that its release does not land on a control
    // and count as a click.
    io.MousePos = pointer && pointer->cancelled ? ImVec2(-1, -1) : ToLibrary(Flipped(Input::PointerPosition()));
    // The button already counts as up in the frame in which the pointer lifts, so the click is
    // reported in that frame.
    io.MouseDown[0] = pointer && !pointer->wentUp;
    for (const auto& [named, key] : kKeys) io.KeysDown[static_cast<int>(key)] = Input::KeyHeld(key);
    io.KeyCtrl = Input::KeyHeld(Key::Control);
    io.KeyShift = Input::KeyHeld(Key::Shift);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void PanelSurface::LayOutText(const std::string& text, const GUIStyle& style, float width) {
    // Padding is taken off both sides only for wrapping styles; the others are laid out without a
    // limit.
    layout.Build(text, {.fontSize = style.fontSize, .markup = true},
                 style.wordWrap ? width - 2 * style.padding.x : Math::Infinity);
}

}  // namespace engine
