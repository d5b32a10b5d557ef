#pragma once

#include "engine/panels/gui_style.hpp"
#include "util/prelude.hpp"

/// Composite panel controls at explicit rectangles.
namespace kelbot::GUIEx {

inline constexpr float kSingleLineHeight = 13;
inline constexpr float kButtonWidth = 192;
inline constexpr float kSpacing = 2;

/// The faces of the buttons that step a value or a page.
struct StepButtonContents {
    static const StepButtonContents& Get() { return RunState<StepButtonContents>::Get(); }

    GUIContent decrementRepeat{"<<"};
    GUIContent decrement{"<"};
    GUIContent increment{">"};
    GUIContent incrementRepeat{">>"};
};

/// A row that shows `count` toggles of a longer list from `selectedOffset` on, between two paging buttons. Gives the
/// selected index. Cells past the end of the list stay empty.
int ScrollableSelectionGrid(const Rect& position, int selected, int& selectedOffset,
                            std::span<const GUIContent> subMenuTypeNamesGUIContents, int count,
                            const GUIStyle& guiStyle);

}  // namespace kelbot::GUIEx
