#pragma once

#include <string>
#include <vector>

/// The project's sorting layers, from back to front.
namespace kelbot::SortingLayerUtil {

std::vector<std::string> GetNames();
std::vector<int> GetIDs();
std::vector<int> GetValues();

}  // namespace kelbot::SortingLayerUtil
