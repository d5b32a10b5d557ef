#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// Texts are UTF-8, and lengths count characters, not bytes.
namespace kelbot::StringUtil {

/// "moveSpeed2X" gives "move Speed2 X", "SE_DECIDE" gives "SE DECIDE".
std::string NicifyVariableName(std::string_view text);

/// 1023 gives "1023 B", 1536 gives "1.500 KiB".
std::string NicefyBytes(std::int64_t bytes);

/// Appends `newLineText` when the text is longer than `maxLength`.
std::string NewLineIfTooLong(std::string_view text, int maxLength, std::string_view newLineText,
                             const std::function<int(std::string_view)>& textLengthGetter = nullptr);

/// The same, with markup tags not counted.
std::string NewLineIfTooLongExcludeXMLTag(std::string_view text, int maxLength, std::string_view newLineText);

}  // namespace kelbot::StringUtil
