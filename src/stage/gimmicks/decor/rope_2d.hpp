#pragma once

#include "util/prelude.hpp"

namespace engine {
class LineRenderer;
}

namespace kelbot {

/// A rope for the eye alone: a chain of points that hangs between two transforms and collides with nothing. It moves
/// by the frame, so it goes on swinging while the game is paused.
class Rope2D : public Component {
public:
    struct RopeSegment {
        explicit RopeSegment(Vector2 point) : position(point), lastPosition(point) {}

        Vector2 position;
        Vector2 lastPosition;
    };

    static void Describe(Type<Rope2D>& type);

    /// Lays the points out in a straight line. A missing end is where the other is, or else at the rope's object.
    void Initialize();
    void Step();
    void Simulate(float deltaTime);
    void ApplyConstraint();
    void ApplyConstraintEdges();
    void DrawRope();

    /// Either end may be empty, and then hangs free.
    Ref<Transform> ropeStart;
    Ref<Transform> ropeEnd;
    /// Optional. Its +x is turned to point up the rope.
    Ref<Transform> ropeEndOwner;
    Ref<LineRenderer> lineRenderer;
    float lengthPerSegment = 0.25f;
    /// The number of points.
    int segmentCount = 35;
    float lineWidth = 0.1f;
    /// Constraint passes a frame.
    int constraintQuality = 50;
    /// Times the frame's length, this is added to each point's position.
    Vector2 gravity{0, -1.5f};
    float damping = 0;
    float endAngleConstraint = 1;
    /// Aims the end's owner past the last link, which twitches.
    bool paddingEnd = false;
    /// Stored for editing tools.
    bool simulateInEditMode = false;

    std::vector<RopeSegment> ropeSegments;
    std::vector<Vector3> ropePositions = std::vector<Vector3>(3);

private:
    void OnStart() override { Initialize(); }
    void OnFrame() override { Step(); }

    void AimEndOwner() const;
};

}  // namespace kelbot
