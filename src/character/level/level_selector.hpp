#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Goes to a level when its button is pressed.
class LevelSelector : public Component {
public:
    static void Describe(Type<LevelSelector>& type);

    void GoToLevel();

    std::string LevelName;
};

}  // namespace kelbot
