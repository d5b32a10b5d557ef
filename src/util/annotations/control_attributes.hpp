#pragma once

#include <limits>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/geometry.hpp"
#include "util/enums/fast_enum.hpp"
#include "util/annotations/composite_property_attribute.hpp"

namespace kelbot {

// Annotations that choose the control of a field. Bounds are doubles, which hold every int and float exactly.

/// A text box of several lines.
struct CPTextAreaAttribute : CompositePropertyAttributeBase {
    explicit CPTextAreaAttribute(int minLines = 3, int maxLines = 3, int order = 0) : CompositePropertyAttributeBase(order, Phase::Control), minLines(minLines), maxLines(maxLines) {}

    int minLines;
    int maxLines;
    static constexpr float lineHeight = 13;
};

/// A slider between two bounds.
struct CPRangeAttribute : CompositePropertyAttributeBase {
    CPRangeAttribute(double min, double max, int order = 0) : CompositePropertyAttributeBase(order, Phase::Control), min(min), max(max) {}

    double min;
    double max;
};

/// Clamps the entered value at one end.
struct CPValueLimitAttributeBase : CompositePropertyAttributeBase {
    explicit CPValueLimitAttributeBase(double bound, int order = 0) : CompositePropertyAttributeBase(order, Phase::SubControlPostprocess), bound(bound) {}

    double bound;
};

struct CPMinAttribute : CPValueLimitAttributeBase {
    using CPValueLimitAttributeBase::CPValueLimitAttributeBase;
};

struct CPMaxAttribute : CPValueLimitAttributeBase {
    using CPValueLimitAttributeBase::CPValueLimitAttributeBase;
};

/// A progress bar.
struct CPProgressBar : CompositePropertyAttributeBase {
    CPProgressBar(double min, double max, int order = 0) : CompositePropertyAttributeBase(order, Phase::Control), min(min), max(max) {}

    double min;
    double max;
    /// Relative paths of sibling fields that give the bounds instead.
    std::string minPath;
    std::string maxPath;
    /// Filled with the parts whose flags are set below, in their order.
    std::string format = "{0}";
    bool formatLabel = true;
    bool formatValue = false;
    bool formatMin = false;
    bool formatMax = false;
    bool formatProgress = false;
};

/// An int with a toggle that makes it infinite.
struct CPIntInfinitable : CompositePropertyAttributeBase {
    explicit CPIntInfinitable(int order = 0) : CompositePropertyAttributeBase(order, Phase::Control) {}

    static constexpr int infinityValue = -1;
    static constexpr const char* infinityText = "∞";
    static constexpr float toggleWidth = 20;

    int minNonInfinity = 0;
    int maxNonInfinity = std::numeric_limits<int>::max();
    int defaultNonInfinity = 0;
};

/// An enumeration as a row of buttons.
struct CPEnumHorizontalSelectionGrid : CompositePropertyAttributeBase {
    explicit CPEnumHorizontalSelectionGrid(bool newLineLabel = false, int order = 0) : CompositePropertyAttributeBase(order, Phase::Control), newLineLabel(newLineLabel) {}

    bool newLineLabel;
};

/// An enumeration as a pop-up of its values' display names and tooltips.
struct CPNamedEnumPopup : CompositePropertyAttributeBase {
    explicit CPNamedEnumPopup(const engine::EnumInfo* enumType, int order = 0) : CompositePropertyAttributeBase(order, Phase::Control), enumType(enumType) {}

    const engine::EnumInfo* enumType;
    bool drawTooltipFooter = false;
    std::vector<std::string> formatParameters;

    // Cached for each enumeration; null without one.
    const std::vector<EnumText>* Labels() const { return FastEnum<>::GetStringsFromAttribute<EnumNameAttribute>(enumType); }
    const std::vector<EnumText>* Tooltips() const { return FastEnum<>::GetStringsFromAttribute<EnumTooltipAttribute>(enumType); }
    const std::vector<int>* Values() const { return FastEnum<>::GetIntValues(enumType); }
};

/// An int as a layer picker.
struct CPLayerValueAttribute : CompositePropertyAttributeBase {
    explicit CPLayerValueAttribute(int order = 0) : CompositePropertyAttributeBase(order, Phase::Control) {}

    // Filled by the tool.
    std::vector<std::string> layerNames;
    std::vector<int> layerValues;
};

/// A text as a sorting-layer picker.
struct CPSortingLayerNameAttribute : CompositePropertyAttributeBase {
    explicit CPSortingLayerNameAttribute(int order = 0) : CompositePropertyAttributeBase(order, Phase::Control) {}
};

/// A text as a picker of the scenes under some folders, stored without a prefix.
struct CPSceneNameAttribute : CompositePropertyAttributeBase {
    explicit CPSceneNameAttribute(std::string pathHeaderRemoved = {}, std::vector<std::string> pathHeaderWhitelist = {}, int order = 0) : CompositePropertyAttributeBase(order, Phase::Control), pathHeaderRemoved(std::move(pathHeaderRemoved)), pathHeaderWhitelist(std::move(pathHeaderWhitelist)) {}

    std::string pathHeaderRemoved;
    std::vector<std::string> pathHeaderWhitelist;
};

/// A picker of stage scenes.
struct CPStageSceneNameAttribute : CPSceneNameAttribute {
    CPStageSceneNameAttribute() : CPSceneNameAttribute("Assets/KELBOT/Scenes/", {"Assets/KELBOT/Scenes/Stage/", "Assets/KELBOT/Scenes/TestStage/", "Assets/KELBOT/Scenes/TemplateStage/"}) {}
};

/// A reference that accepts only objects with an interface.
struct CPObjectIntefaceAttribute : CompositePropertyAttributeBase {
    explicit CPObjectIntefaceAttribute(std::type_index interfaceType, int order = 0) : CompositePropertyAttributeBase(order, Phase::Control), interfaceType(interfaceType) {}

    std::type_index interfaceType;
};

/// Hides the field.
struct CPHideAttribute : CompositePropertyAttributeBase {
    explicit CPHideAttribute(int order = 0) : CompositePropertyAttributeBase(order, Phase::Control) {}
};

/// A value range as a slider with two handles.
struct CPMinMaxSliderAttribute : CompositePropertyAttributeBase {
    CPMinMaxSliderAttribute(double min, double max, int order = 0) : CompositePropertyAttributeBase(order, Phase::Control), min(min), max(max) {}

    double min;
    double max;
};

/// A value range on one line.
struct CPMinMaxCompactAttribute : CompositePropertyAttributeBase {
    explicit CPMinMaxCompactAttribute(int order = 0) : CompositePropertyAttributeBase(order, Phase::Control) {}

    static constexpr const char* minLabel = "Min";
    static constexpr const char* maxLabel = "Max";
};

/// A rectangle edited as centre and size.
struct CPRectCenterSizeAttribute : CompositePropertyAttributeBase {
    explicit CPRectCenterSizeAttribute(int order = 0) : CompositePropertyAttributeBase(order, Phase::Control) {}
};

/// A signal channel.
struct CPSignalAttribute : CompositePropertyAttributeBase {
    explicit CPSignalAttribute(int order = 0) : CompositePropertyAttributeBase(order, Phase::Control) {}
};

/// A curve kept inside a rectangle.
struct RangedAnimationCurveAttribute : PropertyAttribute {
    RangedAnimationCurveAttribute(float startX, float startY, float endX, float endY, bool fixedStartPoint = false, bool fixedEndPoint = false, std::string name = {}, std::string tooltip = {}, int order = 0)
        : PropertyAttribute(order), range{startX, startY, endX - startX, endY - startY}, fixedStartPoint(fixedStartPoint), fixedEndPoint(fixedEndPoint), name(std::move(name)), tooltip(std::move(tooltip)) {}

    engine::Rect range;
    bool fixedStartPoint;
    bool fixedEndPoint;
    std::string name;
    std::string tooltip;
};

}  // namespace kelbot
