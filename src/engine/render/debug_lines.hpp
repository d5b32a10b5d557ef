#pragma once

#include <span>

#include "engine/base/color.hpp"
#include "engine/base/matrix.hpp"

namespace engine {

class Camera;
class DrawList;

/// Thin lines in the world, for development. The main camera draws them over everything else it sees.
namespace DebugLines {

struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
    float until;  ///< In game time.
};

/// Hidden at first; while they are hidden, adding one does nothing.
bool Shown();
void SetShown(bool shown);

/// It lasts for this frame, or for `seconds`.
void Add(Vector3 from, Vector3 to, Color color = Color::White, float seconds = 0);
void Add(const Matrix4x4& space, Vector3 from, Vector3 to, Color color = Color::White, float seconds = 0);

std::span<const Line> Lines();
void Draw(DrawList& list, const Camera& camera);

}  // namespace DebugLines
}  // namespace engine
