#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Spreads a number of points evenly over a shape.
class TransformArrangement : public Component {
public:
    static void Describe(Type<TransformArrangement>& type);

    /// Writes the world pose of one point, or nothing when the shape is incomplete.
    virtual void Setup(int index, Vector3& position, Quaternion& rotation) const = 0;

    int countOfPoints = 1;

protected:
    /// 0 for the first point and 1 for the last; a single point is in the middle.
    float Progress(int index) const;
};

/// A fan of points that look outwards.
class TransformArrangementArc : public TransformArrangement {
public:
    static void Describe(Type<TransformArrangementArc>& type);

    void Setup(int index, Vector3& position, Quaternion& rotation) const override;

    Ref<Transform> center;
    float radius = 0;
    /// The middle of the fan and its width, in degrees.
    float angle = 0;
    float arc = 0;
};

class TransformArrangementSegment : public TransformArrangement {
public:
    static void Describe(Type<TransformArrangementSegment>& type);

    void Setup(int index, Vector3& position, Quaternion& rotation) const override;

    Ref<Transform> segmentStart;
    Ref<Transform> segmentEnd;
};

}  // namespace kelbot
