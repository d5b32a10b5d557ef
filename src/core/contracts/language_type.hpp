#pragma once

namespace kelbot {

/// The display language. `None` lasts until the save store has looked at the device's.
enum class SELECT_LANGUAGE_TYPE { None, Japanese, English };

}  // namespace kelbot
