/*
 * Draws lines and trails as ribbons. A subclass feeds its points in order to `AddPoint`, which
 * blends width and colour, and must finish with `DrawPoints`, since that empties the shared ribbon
 * for the next draw. A line takes its points from a list, a trail from marks it drops after a
 * frame and lets expire.
 */
#include "engine/render/line_renderer.hpp"

#include <ranges>

#include "engine/render/camera.hpp"

namespace engine {

ENGINE_TYPE(StripRenderer, Renderer) { type.FIELD(startWidth).FIELD(endWidth).FIELD(startColor).FIELD(endColor); }
ENGINE_TYPE(LineRenderer, StripRenderer) { type.FIELD(positions).FIELD(useWorldSpace); }
ENGINE_TYPE(TrailRenderer, StripRenderer) {
    type.FIELD(time).FIELD(minVertexDistance).FIELD(emitting).OPERATION(Clear);
}

void StripRenderer::AddPoint(Vector2 worldPosition, float along) {
    ribbon.Add(worldPosition, Math::Lerp(startWidth, endWidth, along), Color::Lerp(startColor, endColor, along));
}

void StripRenderer::DrawPoints(DrawList& list, const Camera& camera) {
    list.SetTransform(camera.WorldToScreen());
    ribbon.Draw(list, MainTexture());
    ribbon.Clear();
}

void LineRenderer::Draw(DrawList& list, const Camera& camera) {
    // This also keeps the division by `size() - 1` below from being by zero.
    if (positions.size() < 2) return;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        AddPoint(useWorldSpace ? positions[i] : GetTransform().TransformPoint(positions[i]),
                 static_cast<float>(i) / static_cast<float>(positions.size() - 1));
    }
    DrawPoints(list, camera);
}

void TrailRenderer::Draw(DrawList& list, const Camera& camera) {
    if (marks.empty()) return;
    if (emitting) AddPoint(GetTransform().Position(), 0);
    // Newest first, since the start is at the object. A mark 0.075 seconds old with `time` 0.3
    // lies at 0.25.
    for (const Mark& mark : marks | std::views::reverse) AddPoint(mark.position, (Time::Now() - mark.time) / time);
    DrawPoints(list, camera);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::OnAfterFrame() {
    std::erase_if(marks, [&](const Mark& mark) { return Time::Now() - mark.time >= time; });
    const Vector2 position = GetTransform().Position();
    // No mark is added unless `time` is above 0, because `Draw` divides by it.
    if (emitting && time > 0 &&
        (marks.empty() || Vector2::Distance(marks.back().position, position) > minVertexDistance)) {
        marks.push_back({position, Time::Now()});
    }
}

}  // namespace engine
