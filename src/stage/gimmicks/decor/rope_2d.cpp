/*
 * Simulates a hanging rope without the physics engine. Each frame moves the points by their
 * momentum and gravity, then pulls the links back to length in repeated passes with the ends
 * pinned, and hands the result to the line renderer. Speed is not stored: it is the difference
 * between a point's present and last position, so a constraint that moves a point also changes its
 * speed.
 */
#include "stage/gimmicks/decor/rope_2d.hpp"

#include "engine/render/line_renderer.hpp"

namespace kelbot {

ENGINE_TYPE(Rope2D, Component) {
    type.FIELD(ropeStart).FIELD(ropeEnd).FIELD(ropeEndOwner).FIELD(lineRenderer);
    type.FIELD(lengthPerSegment).FIELD(segmentCount).FIELD(lineWidth).FIELD(constraintQuality);
    type.FIELD(gravity).FIELD(damping).FIELD(endAngleConstraint).FIELD(paddingEnd).FIELD(simulateInEditMode);
    type.OPERATION(Initialize);
}

void Rope2D::Initialize() {
    ropeSegments.clear();
    lineRenderer = GetComponent<LineRenderer>();

    const Transform* first = ropeStart ? ropeStart.Get() : ropeEnd ? ropeEnd.Get() : &GetTransform();
    const Transform* last = ropeEnd ? ropeEnd.Get() : first;
    // 35 points make 34 links, so the last point lands on the far end; the minimum of 1 avoids
    // dividing by zero for a single point.
    const auto links = static_cast<float>(std::max(segmentCount - 1, 1));
    for (int i = 0; i < segmentCount; ++i) {
        ropeSegments.emplace_back(Vector2::Lerp(first->Position(), last->Position(), static_cast<float>(i) / links));
    }
}

void Rope2D::Step() {
    if (segmentCount != std::ssize(ropeSegments)) Initialize();
    Simulate(Time::Delta());
    DrawRope();
}

void Rope2D::Simulate(float deltaTime) {
    // Starts at 1: the first point follows ropeStart, or stays where it was laid.
    for (std::size_t i = 1; i < ropeSegments.size(); ++i) {
        RopeSegment& segment = ropeSegments[i];
        const Vector2 velocity = segment.position - segment.lastPosition;
        segment.lastPosition = segment.position;
        segment.position += velocity * (1 - damping * deltaTime) + gravity * deltaTime;
    }
    for (int pass = 0; pass < constraintQuality; ++pass) ApplyConstraint();
}

void Rope2D::ApplyConstraint() {
    // Pinned before the links so that they pull from where the ends are now, and again after them
    // because they have moved the last point.
    ApplyConstraintEdges();
    for (std::size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
        Vector2& near = ropeSegments[i].position;
        Vector2& far = ropeSegments[i + 1].position;
        const Vector2 link = near - far;
        // Points towards the near point when the link is too long. At 0.35 against 0.25 its length
        // is 0.1: the first link moves its far point by all of it, the others move both points by
        // 0.05.
        const Vector2 correction = link.Normalized() * (link.Length() - lengthPerSegment);
        if (i == 0) {
            far += correction;
        } else {
            near -= correction / 2;
            far += correction / 2;
        }
    }
    ApplyConstraintEdges();
}

void Rope2D::ApplyConstraintEdges() {
    if (ropeSegments.empty()) return;
    if (ropeStart) ropeSegments.front().position = ropeStart->Position();
    if (!ropeEnd) return;
    ropeSegments.back().position = ropeEnd->Position();
    if (ropeEndOwner) AimEndOwner();
}

void Rope2D::AimEndOwner() const {
    const std::size_t count = ropeSegments.size();
    if (count < 2) return;
    const Vector2 end = ropeSegments.back().position;
    const Vector2 aim =
        paddingEnd && count >= 3 ? (end + ropeSegments[count - 3].position) / 2 : ropeSegments[count - 2].position;
    const float angle = std::atan2(aim.y - end.y, aim.x - end.x) * Math::Rad2Deg;
    // Runs twice in a constraint pass, so shares below 1 add up: at 0.5, two calls on a resting
    // rope cover 0.75 of the turn.
    ropeEndOwner->SetEulerAngles({0, 0, Math::LerpAngle(ropeEndOwner->EulerAngles().z, angle, endAngleConstraint)});
}

void Rope2D::DrawRope() {
    if (!lineRenderer) return;
    lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
    ropePositions.resize(ropeSegments.size());
    for (std::size_t i = 0; i < ropeSegments.size(); ++i) ropePositions[i] = ropeSegments[i].position;
    lineRenderer->positions = ropePositions;
}

}  // namespace kelbot
