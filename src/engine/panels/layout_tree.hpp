#pragma once

#include <array>
#include <vector>

#include "engine/base/geometry.hpp"
#include "engine/panels/gui_layout_option.hpp"

namespace engine {

/// Places the controls of `PanelLayout`. A control must be drawn before the rest of its group is known, so each gets
/// the rectangle that the same call was found to deserve at the end of the frame before.
class LayoutTree {
public:
    enum class Kind { Control, FlexibleSpace, Row, Column, Scroller };

    /// What a control or group would like before its options are applied. A group adds its children's wishes.
    struct Wish {
        Kind kind = Kind::Control;
        Vector2 least{};
        Vector2 wanted{};
        std::array<bool, 2> expands{};
        Vector2 padding{};
    };

    static constexpr float kSpacing = 4;
    static constexpr float kScrollbarWidth = 16;

    /// The rectangle of the next call; empty in its first frame.
    Rect Peek() const;
    /// `room` is the screen, which an outermost group is placed in from its top left.
    Rect Add(const Wish& wish, const GUILayoutOptions& options, Vector2 room);
    /// Ends the innermost group, which must be of that kind.
    void Close(Kind kind);
    /// Moves the rest of the innermost group up by `distance`, as far as its content allows. Gives that limit.
    float Scroll(float distance);
    /// That of the last control, or of the group last closed.
    Rect LastRect() const { return lastRect; }
    bool IsInRow() const { return !open.empty() && entries[open.back().index].wish.kind == Kind::Row; }

    void FinishFrame();

private:
    struct Extent {
        float least = 0, wanted = 0, most = Math::Infinity;
        bool expands = false;
        float start = 0, length = 0;

        float Within(float room) const;
    };
    struct Entry {
        Wish wish;
        GUILayoutOptions options;
        Vector2 room;
        int parent = -1;
        /// Its descendants come before this index.
        int end = 0;
        std::array<Extent, 2> extents{};
        float contentHeight = 0;
    };
    struct OpenGroup {
        int index;
        float scrolled;
        Rect area;
    };

    int Append(const Wish& wish, const GUILayoutOptions& options, Vector2 room, int parent);
    Rect SolvedRect(std::size_t index) const;
    template <class Visit>
    void ForEachChild(int index, Visit visit);
    void Measure(int index, int axis);
    void Distribute(int index, int axis);
    void ShareLength(int index, int axis, float start, float room);

    std::vector<Entry> entries, solved;
    std::vector<OpenGroup> open;
    /// The column that holds controls outside any group, while they follow one another.
    int looseColumn = -1;
    Rect lastRect;
};

}  // namespace engine
