#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct LoadedClip {
    /// Its controller's and its state's, as in "Dodaz/walk".
    std::string name;
    /// In bytes.
    std::size_t memorySize = 0;
};

/// The clips of every animator file that is loaded, oldest first.
std::vector<LoadedClip> LoadedClips();

}  // namespace engine
