#pragma once

#include <string>

/// Wraps texts in the markup that rich labels and panels read.
namespace kelbot::RichTextUtil {

inline std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }

inline std::string Color(const std::string& colorCode, const std::string& text) {
    return "<color=" + colorCode + ">" + text + "</color>";
}

}  // namespace kelbot::RichTextUtil
