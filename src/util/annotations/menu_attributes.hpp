#pragma once

#include <string>

namespace kelbot {

/// Where an editor would offer to make an asset of the class, and what it would call the file.
struct AssetMenuAttribute {
    std::string menuName;
    std::string fileName;
};

/// An operation that an editor would offer in the object's menu.
struct ContextMenuAttribute {
    std::string itemName;
    std::string operationName;
};

}  // namespace kelbot
