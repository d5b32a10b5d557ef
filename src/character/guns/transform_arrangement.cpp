/*
 * Works out where each point of an arrangement stands and faces, by turning its index into a share
 * from 0 to 1 along an arc or a segment.
 */
#include "character/guns/transform_arrangement.hpp"

namespace kelbot {

ENGINE_TYPE(TransformArrangement, Component) { type.FIELD(countOfPoints); }
ENGINE_TYPE(TransformArrangementArc, TransformArrangement) { type.FIELD(center).FIELD(radius).FIELD(angle).FIELD(arc); }
ENGINE_TYPE(TransformArrangementSegment, TransformArrangement) { type.FIELD(segmentStart).FIELD(segmentEnd); }

float TransformArrangement::Progress(int index) const {
    // A single point would otherwise divide 0 by 0. Three points give 0, 0.5 and 1.
    return countOfPoints == 1 ? 0.5f : static_cast<float>(index) / static_cast<float>(countOfPoints - 1);
}

void TransformArrangementArc::Setup(int index, Vector3& position, Quaternion& rotation) const {
    if (!center) return;
    // An `angle` of 90 and an `arc` of 60 put three points at 60, 90 and 120 degrees.
    const float degrees = angle + Progress(index) * arc - arc / 2;
    position = center->TransformPoint(Vector2(radius, 0).Rotated(degrees));
    rotation = center->Rotation() * Quaternion::AroundZ(degrees);
}

void TransformArrangementSegment::Setup(int index, Vector3& position, Quaternion& rotation) const {
    if (!segmentStart || !segmentEnd) return;
    position = Vector3::Lerp(segmentStart->Position(), segmentEnd->Position(), Progress(index));
    rotation = Quaternion::Slerp(segmentStart->Rotation(), segmentEnd->Rotation(), Progress(index));
}

}  // namespace kelbot
