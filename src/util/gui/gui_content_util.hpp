/*
 * Turns texts into `GUIContent` values, one at a time or as a list in the same order.
 */
#pragma once

#include "engine/panels/gui_style.hpp"
#include "util/prelude.hpp"

namespace kelbot::GUIContentUtil {

inline GUIContent ToGUIContent(std::string text) { return {std::move(text)}; }

inline std::vector<GUIContent> ToGUIContents(std::span<const std::string> texts) {
    return {texts.begin(), texts.end()};
}

}  // namespace kelbot::GUIContentUtil
