/*
 * Keeps a list of timed world-space lines, filled only while they are shown, and draws each as a
 * ribbon in screen space; the Input phase drops those whose time is up.
 */
#include "engine/render/debug_lines.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/ribbon.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {
namespace {

constexpr float kWidthInPixels = 1.5f;

struct State {
    bool shown = false;
    std::vector<DebugLines::Line> lines;
    Ribbon ribbon;
};

RunState<State> state;

ENGINE_PHASE(Input, ExpireDebugLines) {
    // With `<=`, a line added at 2.0 for 0 seconds goes at the next Input phase even if the clock
    // still reads 2.0.
    std::erase_if(state->lines, [](const DebugLines::Line& line) { return line.until <= Time::Now(); });
}

}  // namespace

bool DebugLines::Shown() { return state->shown; }

void DebugLines::SetShown(bool shown) {
    state->shown = shown;
    // `Add` refuses lines while hidden, so the list stays empty until they are shown again.
    if (!shown) state->lines.clear();
}

void DebugLines::Add(Vector3 from, Vector3 to, Color color, float seconds) {
    if (state->shown) state->lines.push_back({from, to, color, Time::Now() + seconds});
}

void DebugLines::Add(const Matrix4x4& space, Vector3 from, Vector3 to, Color color, float seconds) {
    Add(space.MultiplyPoint(from), space.MultiplyPoint(to), color, seconds);
}

std::span<const DebugLines::Line> DebugLines::Lines() { return state->lines; }

void DebugLines::Draw(DrawList& list, const Camera& camera) {
    // The points are put on screen below, so the list must not transform them again.
    list.SetTransform({});
    list.SetMaterial(nullptr);
    const Affine toScreen = camera.WorldToScreen();
    for (const Line& line : state->lines) {
        state->ribbon.Clear();
        state->ribbon.Add(toScreen(line.from), kWidthInPixels, line.color);
        state->ribbon.Add(toScreen(line.to), kWidthInPixels, line.color);
        state->ribbon.Draw(list, nullptr);
    }
}

}  // namespace engine
