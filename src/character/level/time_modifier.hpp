#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// A pick-up that slows or speeds up time for a while when a character touches it.
class TimeModifier : public Component {
public:
    static void Describe(Type<TimeModifier>& type);

    Ref<SceneObject> Effect;
    float TimeSpeed = 0.5f;
    /// Real seconds.
    float Duration = 1;

private:
    void OnTriggerEnter(Collider2D& other) override;
    Routine ChangeTime();
    void ShowPickUp(bool shown);
};

}  // namespace kelbot
