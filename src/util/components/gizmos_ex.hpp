#pragma once

#include "util/prelude.hpp"

/// Shapes made of the engine's debug lines, which show only while those are switched on.
namespace kelbot::GizmosEx {

/// The head of an arrow, as shares of its length: its radius, and where it begins.
inline constexpr float arrowCapRadiusScale = 0.0625f;
inline constexpr float arrowCapBottomAnchor = 0.75f;

/// The space that a shape is given in, and its colour.
struct Pen {
    Matrix4x4 matrix;
    Color color = Color::White;
};

void DrawCircle(Vector3 position, Vector3 normal, float radius, const Pen& pen = {});
void DrawArrow(Vector3 position, Vector3 direction, const Pen& pen = {});
/// Round the axis `up`: `arc` degrees, beginning `angle` degrees from `forward`.
void DrawArc(Vector3 center, Vector3 forward, Vector3 up, float radius, float angle, float arc, const Pen& pen = {});

}  // namespace kelbot::GizmosEx
