#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace engine {

/// One wish about the size of a control or group that `PanelLayout` places.
struct GUILayoutOption {
    enum class Kind { Fixed, Min, Max, Expand };

    static GUILayoutOption Width(float width) { return {Kind::Fixed, 0, width}; }
    static GUILayoutOption Height(float height) { return {Kind::Fixed, 1, height}; }
    static GUILayoutOption MinWidth(float width) { return {Kind::Min, 0, width}; }
    static GUILayoutOption MinHeight(float height) { return {Kind::Min, 1, height}; }
    /// It takes that much where there is room, and never more.
    static GUILayoutOption MaxWidth(float width) { return {Kind::Max, 0, width}; }
    static GUILayoutOption MaxHeight(float height) { return {Kind::Max, 1, height}; }
    /// Whether it takes a share of the spare room.
    static GUILayoutOption ExpandWidth(bool expand) { return {Kind::Expand, 0, expand ? 1.f : 0.f}; }
    static GUILayoutOption ExpandHeight(bool expand) { return {Kind::Expand, 1, expand ? 1.f : 0.f}; }

    bool operator==(const GUILayoutOption&) const = default;

    Kind kind = Kind::Expand;
    /// 0 is across, 1 is down.
    int axis = 0;
    float value = 1;
};

/// What a list of options comes to. A parameter of this type takes one option, a braced list or a vector.
struct GUILayoutOptions {
    struct Axis {
        std::optional<float> min, max;
        std::optional<bool> expand;
    };

    GUILayoutOptions() = default;
    GUILayoutOptions(const GUILayoutOption& option) { Add(option); }
    GUILayoutOptions(std::initializer_list<GUILayoutOption> options) {
        for (const GUILayoutOption& option : options) Add(option);
    }
    GUILayoutOptions(const std::vector<GUILayoutOption>& options) {
        for (const GUILayoutOption& option : options) Add(option);
    }

    void Add(const GUILayoutOption& option) {
        Axis& axis = axes[option.axis];
        switch (option.kind) {
            case GUILayoutOption::Kind::Fixed: axis = {option.value, option.value, false}; break;
            case GUILayoutOption::Kind::Min: axis.min = option.value; break;
            case GUILayoutOption::Kind::Max: axis.max = option.value; break;
            case GUILayoutOption::Kind::Expand: axis.expand = option.value != 0; break;
        }
    }

    std::array<Axis, 2> axes;
};

}  // namespace engine
