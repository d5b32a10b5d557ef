#pragma once

namespace kelbot {

/// Something that hears of the game being paused and resumed, once it is in the level manager's list.
class ObjectBase {
public:
    virtual ~ObjectBase() = default;
    virtual void OnPause() = 0;
    virtual void OnUnPause() = 0;
};

}  // namespace kelbot
