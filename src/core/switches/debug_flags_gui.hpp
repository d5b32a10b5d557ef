#pragma once

#include "engine/panels/gui_layout_option.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// What an integer slider remembers between frames.
struct IntSliderState {
    Rect rect;
    bool initialized = false;
    /// Where the handle is, which during a drag lies between whole numbers.
    float value = 0;
};

/// The labelled rows of the switch board's panel. Each gives the value as the tester left it.
class DebugFlagsGUI {
public:
    static inline const GUILayoutOption PREFIX_LABEL_WIDTH = GUILayoutOption::Width(150);

    static int BinarySelectionGrid(const std::string& label, int selected, const std::string& button1Text,
                                   const std::string& button2Text);
    static bool BoolSelectionGrid(const std::string& label, bool selected, const std::string& falseButtonText,
                                  const std::string& trueButtonText);
    static int IntSlider(const std::string& label, int value, int min, int max);
    /// A typed text that is no integer leaves the number as it was. `min` and `max` do not limit it.
    static int StringInt(const std::string& label, const std::string& value, int min, int max);
};

}  // namespace kelbot
