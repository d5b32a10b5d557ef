/*
 * Gathers layout options in a vector: each setter makes one option and hands it to `Add`, which
 * appends it and returns the builder for the next call.
 */
#pragma once

#include "engine/panels/gui_layout_option.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// Collects layout options by chained calls.
class GUILayoutOptionsBuilder {
public:
    explicit GUILayoutOptionsBuilder(int capacity) {
        // Tested before `reserve`, where a negative number would turn into a huge unsigned size.
        // The capacity is only a hint, and further options still fit.
        if (capacity < 0) throw RangeError("capacity must not be negative");
        options.reserve(capacity);
    }

    GUILayoutOptionsBuilder& Width(float width) { return Add(GUILayoutOption::Width(width)); }
    GUILayoutOptionsBuilder& Height(float height) { return Add(GUILayoutOption::Height(height)); }
    GUILayoutOptionsBuilder& MinWidth(float width) { return Add(GUILayoutOption::MinWidth(width)); }
    GUILayoutOptionsBuilder& MaxWidth(float width) { return Add(GUILayoutOption::MaxWidth(width)); }
    GUILayoutOptionsBuilder& MinHeight(float height) { return Add(GUILayoutOption::MinHeight(height)); }
    GUILayoutOptionsBuilder& MaxHeight(float height) { return Add(GUILayoutOption::MaxHeight(height)); }
    GUILayoutOptionsBuilder& ExpandWidth(bool expand) { return Add(GUILayoutOption::ExpandWidth(expand)); }
    GUILayoutOptionsBuilder& ExpandHeight(bool expand) { return Add(GUILayoutOption::ExpandHeight(expand)); }

    // Gives a copy, so the builder can be extended and built again without changing earlier
    // results.
    std::vector<GUILayoutOption> Build() const { return options; }

private:
    // Nothing is replaced: calling `Width` twice leaves both options in the list, in call order.
    GUILayoutOptionsBuilder& Add(GUILayoutOption option) {
        options.push_back(option);
        return *this;
    }

    std::vector<GUILayoutOption> options;
};

}  // namespace kelbot
