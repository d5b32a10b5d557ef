#pragma once

#include "engine/widgets/rect_transform.hpp"
#include "util/objects/transform_util.hpp"

namespace kelbot::RectTransformUtil {

/// A square of 100, unturned and unscaled, anchored to the middle of its parent and placed at the parent's origin.
inline void ResetRectTransform(RectTransform& rectTransform) {
    constexpr Vector2 middle{0.5f, 0.5f};
    rectTransform.SetSize({100, 100});
    rectTransform.SetAnchorMin(middle);
    rectTransform.SetAnchorMax(middle);
    rectTransform.SetPivot(middle);
    TransformUtil::ResetLocalPRS(rectTransform.GetTransform());
}

}  // namespace kelbot::RectTransformUtil
