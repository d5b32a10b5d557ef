#pragma once

namespace kelbot::ApplicationUtil {

/// True from the moment the application begins to quit; nothing should be spawned after that.
bool IsQuitting();

/// Runs by itself once the first scene is loaded.
void Initialize();

}  // namespace kelbot::ApplicationUtil
