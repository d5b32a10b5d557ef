/*
 * Lays out a tree of controls one frame late. During a frame `Add` appends entries, parents before
 * children, and answers with the rectangle solved for the same index last time, while `Close` ends
 * groups. `FinishFrame` then measures from the leaves up, shares out lengths from the roots down,
 * and keeps the result for the next frame's calls.
 */
#include "engine/panels/layout_tree.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"

namespace engine {
namespace {

using Kind = LayoutTree::Kind;

float Along(Vector2 vector, int axis) { return axis == 0 ? vector.x : vector.y; }
bool IsGroup(Kind kind) { return kind != Kind::Control && kind != Kind::FlexibleSpace; }
int MainAxis(Kind kind) { return kind == Kind::Row ? 0 : 1; }

}  // namespace

// The limits win over the room: with `least` 20 and `wanted` 100, a room of 60 gives 60, but a
// room of 10 still gives 20.
float LayoutTree::Extent::Within(float room) const {
    return Math::Clamp(expands ? room : std::min(wanted, room), least, most);
}

// The extra one is the loose column, which `Add` would append ahead of a control outside any
// group.
Rect LayoutTree::Peek() const { return SolvedRect(entries.size() + (open.empty() && looseColumn < 0 ? 1 : 0)); }

Rect LayoutTree::Add(const Wish& wish, const GUILayoutOptions& options, Vector2 room) {
    if (open.empty() && IsGroup(wish.kind)) {
        looseColumn = -1;
    } else if (open.empty() && looseColumn < 0) {
        // Without this option the column would spread over the screen's width as soon as one of
        // its controls expands.
        looseColumn = Append({Kind::Column}, GUILayoutOption::ExpandWidth(false), room, -1);
    }
    const int index = Append(wish, options, room, open.empty() ? looseColumn : open.back().index);
    // The index alone is not enough: when calls come or go between frames, it may belong to
    // something else. A differing kind or parent gives an empty rectangle for this frame.
    const bool sameCall = index < std::ssize(solved) && solved[index].wish.kind == wish.kind &&
                          solved[index].parent == entries[index].parent;
    const Rect area = sameCall ? SolvedRect(index) : Rect();
    // A group starts with the scrolling of the one around it, so offsets add up when scrollers are
    // nested. It is pushed after its own area is found, so its own scrolling moves only its
    // content.
    if (IsGroup(wish.kind)) open.push_back({index, open.empty() ? 0 : open.back().scrolled, area});
    return lastRect = area;
}

void LayoutTree::Close(Kind kind) {
    if (open.empty() || entries[open.back().index].wish.kind != kind) {
        throw InvalidOperationError("a panel ends a group that it has not begun");
    }
    lastRect = open.back().area;
    open.pop_back();
}

// Needs an open group. With content of 500 in an area 200 high the limit is 300, and a `distance`
// of 350 moves by 300. Only a scroller has a `contentHeight`, so other groups do not move.
float LayoutTree::Scroll(float distance) {
    OpenGroup& group = open.back();
    const float content = group.index < std::ssize(solved) ? solved[group.index].contentHeight : 0;
    const float limit = std::max(content - group.area.height, 0.f);
    group.scrolled += Math::Clamp(distance, 0, limit);
    return limit;
}

void LayoutTree::FinishFrame() {
    const int count = static_cast<int>(entries.size());
    for (const int axis : {0, 1}) {
        // Children have higher indices than their parents, so going backwards measures them first,
        // and going forwards places a parent before them.
        for (int i = count - 1; i >= 0; --i) Measure(i, axis);
        for (int i = 0; i < count; ++i) Distribute(i, axis);
    }
    std::swap(entries, solved);
    entries.clear();
    open.clear();
    looseColumn = -1;
}

int LayoutTree::Append(const Wish& wish, const GUILayoutOptions& options, Vector2 room, int parent) {
    const int index = static_cast<int>(entries.size());
    entries.push_back({wish, options, room, parent});
    // Each group around the new entry now reaches past it, which keeps descendants in one unbroken
    // run.
    for (int above = index; above >= 0; above = entries[above].parent) entries[above].end = index + 1;
    return index;
}

Rect LayoutTree::SolvedRect(std::size_t index) const {
    if (index >= solved.size()) return {};
    const auto& [across, down] = solved[index].extents;
    return {across.start, down.start - (open.empty() ? 0 : open.back().scrolled), across.length, down.length};
}

// Skips from sibling to sibling by `end`. If entry 0 holds a row at 1 with controls 2 and 3, and
// then a control at 4, the row's `end` is 4, so the visits are 1 and 4.
template <class Visit>
void LayoutTree::ForEachChild(int index, Visit visit) {
    for (int child = index + 1; child < entries[index].end; child = entries[child].end) visit(entries[child]);
}

void LayoutTree::Measure(int index, int axis) {
    Entry& entry = entries[index];
    const Kind kind = entry.wish.kind;
    Extent& extent = entry.extents[axis];
    extent = {.expands = entry.wish.expands[axis]};
    // It stretches only the way its parent stacks. It does have a parent, as `Add` puts a loose
    // one in a column.
    if (kind == Kind::FlexibleSpace) extent.expands = MainAxis(entries[entry.parent].wish.kind) == axis;

    float gap = 0;
    // Along the stacking axis sizes add up, with a gap before all but the first: 30 and 50 make
    // 84. Across it the largest counts, here 50.
    ForEachChild(index, [&](const Entry& child) {
        const Extent& own = child.extents[axis];
        const bool stacked = MainAxis(kind) == axis;
        extent.least = stacked ? extent.least + gap + own.least : std::max(extent.least, own.least);
        extent.wanted = stacked ? extent.wanted + gap + own.wanted : std::max(extent.wanted, own.wanted);
        extent.expands |= own.expands;
        gap = kSpacing;
    });
    // The content's full height is kept before padding and options change it; a scroller itself
    // may shrink below its content.
    if (kind == Kind::Scroller) {
        if (axis == 1) entry.contentHeight = extent.wanted;
        extent.least = 0;
    }
    const float padding = 2 * Along(entry.wish.padding, axis);
    extent.least += Along(entry.wish.least, axis) + padding;
    extent.wanted = std::max(extent.wanted + Along(entry.wish.wanted, axis) + padding, extent.least);

    const GUILayoutOptions::Axis& asked = entry.options.axes[axis];
    extent.expands = asked.expand.value_or(extent.expands);
    // The maximum goes before the minimum, so that a fixed 100 ends with `least`, `wanted` and
    // `most` all at 100.
    if (asked.max) {
        extent.wanted = extent.most = *asked.max;
        extent.least = std::min(extent.least, extent.most);
    }
    if (asked.min) {
        extent.least = *asked.min;
        extent.wanted = std::max(extent.wanted, extent.least);
    }
}

void LayoutTree::Distribute(int index, int axis) {
    Entry& entry = entries[index];
    Extent& extent = entry.extents[axis];
    // Only roots take their length from the screen; for others the parent has already set it.
    if (entry.parent < 0) extent.length = extent.Within(Along(entry.room, axis));
    if (!IsGroup(entry.wish.kind)) return;

    const float start = extent.start + Along(entry.wish.padding, axis);
    float room = extent.length - 2 * Along(entry.wish.padding, axis);
    if (entry.wish.kind == Kind::Scroller) {
        // Across, 20 is left for the bar and its gap. Down, content of 500 in a room of 200 is
        // still given 500, so it scrolls instead of being squeezed.
        room = axis == 0 ? room - kScrollbarWidth - kSpacing : std::max(room, entry.contentHeight);
    }
    if (MainAxis(entry.wish.kind) == axis) return ShareLength(index, axis, start, room);
    ForEachChild(index, [&](Entry& child) {
        child.extents[axis].start = start;
        child.extents[axis].length = child.extents[axis].Within(room);
    });
}

void LayoutTree::ShareLength(int index, int axis, float start, float room) {
    // Starting one gap below zero makes up for the gap that is counted after the last child.
    float least = -kSpacing, wanted = -kSpacing;
    int expanding = 0;
    ForEachChild(index, [&](const Entry& child) {
        const Extent& own = child.extents[axis];
        least += own.least + kSpacing;
        wanted += own.wanted + kSpacing;
        expanding += own.expands && own.wanted < own.most;
    });
    // Short of room, all children give way by the same fraction. With `least` 20 and 20, `wanted`
    // 100 and 60, and a room of 104, the sums are 44 and 164, so `granted` is 0.5 and the lengths
    // are 60 and 40.
    const float granted = room >= wanted ? 1 : Math::InverseLerp(least, wanted, room);
    const float bonus = expanding > 0 ? std::max(room - wanted, 0.f) / expanding : 0;
    ForEachChild(index, [&](Entry& child) {
        Extent& own = child.extents[axis];
        own.start = start;
        own.length = std::min(Math::Lerp(own.least, own.wanted, granted) + (own.expands ? bonus : 0), own.most);
        start += own.length + kSpacing;
    });
}

}  // namespace engine
