#pragma once

#include <memory>

#include "engine/panels/panel.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/widgets/text_layout.hpp"

struct ImGuiContext;

namespace engine {

/// What the panels paint on and are touched through: the one user of Dear ImGui. It starts the library on first use,
/// so a run that shows no panel pays nothing. Rectangles are those of `Panel`.
class PanelSurface {
public:
    struct Touch {
        bool clicked = false;
        bool held = false;
        Vector2 position;
    };

    static PanelSurface& Get() { return RunState<PanelSurface>::Get(); }
    ~PanelSurface();

    /// Runs the components' `OnPanel` hooks as one frame.
    void RunFrame(FunctionRef<void()> drawPanels);
    void AppendTo(DrawList& list);

    void Fill(const Rect& area, const Color& color);
    void Picture(const Rect& area, const Texture* texture, const Rect& uv, const Color& color);
    void Text(const Rect& area, const std::string& text, const GUIStyle& style, const Color& color);
    Vector2 MeasureText(const std::string& text, const GUIStyle& style, float width);
    /// These two are controls: each takes an identifier.
    Touch Sense(const Rect& area, const std::string& tooltip);
    bool EditText(const Rect& area, std::string& text, const GUIStyle& style, const Color& color);
    bool IsAnyControlHeld();
    bool IsPointerIn(const Rect& area);
    void PushClip(const Rect& area);
    void PopClip();

    /// Notes that something opaque or touchable lies there, under the name `text` if it has one.
    void Occupy(const Rect& area, std::string_view text, bool stopsPointers);
    /// These two answer for the last frame, in screen pixels from the bottom left.
    bool Covers(Vector2 screenPoint) const;
    std::optional<Rect> Find(std::string_view text) const;

    Panel::Settings settings;
    int lastControlId = 0;

private:
    struct Occupied {
        Rect area;
        std::size_t textHash;
        bool stopsPointers;
    };

    void CreateContext();
    /// Opens the library's frame at the first call that needs it.
    void Open();
    void PassInput();
    void LayOutText(const std::string& text, const GUIStyle& style, float width);

    ImGuiContext* context = nullptr;
    std::shared_ptr<Texture> fontTexture;
    bool insideHooks = false;
    bool opened = false;
    int clipDepth = 0;
    std::vector<Occupied> occupied;
    TextLayout layout;
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> triangles;
};

}  // namespace engine
