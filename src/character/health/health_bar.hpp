#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// A bar that shows a value by the width of its fill.
class QFProgressBar : public Component {
public:
    static void Describe(Type<QFProgressBar>& type);

    void UpdateBar(float current, float min, float max);

    /// Whose health it shows, when it is one of the interface manager's.
    std::string PlayerID;
    /// Scaled along x, from 0 to 1.
    Ref<Transform> fill;
};

/// Shows the health on the same object in a bar of its own.
class HealthBar : public Component {
public:
    static void Describe(Type<HealthBar>& type);

    void UpdateBar(float current, float min, float max, bool show);

    Ref<QFProgressBar> bar;
};

}  // namespace kelbot
