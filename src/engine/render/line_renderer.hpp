#pragma once

#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/render/ribbon.hpp"

namespace engine {

/// A strip whose width and colour run evenly from its start to its end. Widths are in world units.
class StripRenderer : public Renderer {
public:
    static void Describe(Type<StripRenderer>& type);

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White;
    Color endColor = Color::White;

protected:
    /// `along` runs from 0 at the start to 1 at the end.
    void AddPoint(Vector2 worldPosition, float along);
    /// Draws the points that were added, and forgets them.
    void DrawPoints(DrawList& list, const Camera& camera);

private:
    Ribbon ribbon;
};

/// A line through given points.
class LineRenderer : public StripRenderer {
public:
    static void Describe(Type<LineRenderer>& type);

    void Draw(DrawList& list, const Camera& camera) override;

    std::vector<Vector3> positions;
    /// Otherwise the positions are in the object's space.
    bool useWorldSpace = true;
};

/// A line through where its object has lately been. Its start is at the object. Disabling it clears it.
class TrailRenderer : public StripRenderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Clear() { marks.clear(); }
    void Draw(DrawList& list, const Camera& camera) override;

    /// How long a point lasts, in seconds.
    float time = 0.3f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

private:
    struct Mark {
        Vector2 position;
        float time;
    };

    void OnDisable() override;
    void OnAfterFrame() override;

    /// Oldest first.
    std::vector<Mark> marks;
};

}  // namespace engine
