#pragma once

#include "character/controls/qf_touch_button.hpp"

namespace kelbot {

/// The game's on-screen button, which has no highlighted look.
class CommonButton : public QFTouchButton {
public:
    void OnPointerEnter(const PointerEvent&) override {}
    void OnPointerExit(const PointerEvent&) override {}
};

}  // namespace kelbot
