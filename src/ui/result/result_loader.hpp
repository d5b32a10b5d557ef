#pragma once

#include <string>

namespace kelbot {

/// Queues the loads of the result screen and of the next-stage dialog. As each arrives it is put by the last canvas
/// named "ResultRoot", and the result opens for the stage of that scene name.
void LoadResultScreen(std::string sceneName);

}  // namespace kelbot
