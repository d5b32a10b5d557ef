#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Scales its object by its distance from the weighted centre of some sources.
class StretchConstraint : public Component {
public:
    struct Source {
        static void Describe(Type<Source>& type);

        Ref<Transform> sourceTransform;
        float weight = 0;
    };

    static void Describe(Type<StretchConstraint>& type);

    std::vector<Source> _constraintSouces;
    Vector3 scaleOffset = Vector3::One;
    Vector3 scalePerDistance = Vector3::One;

    // Stored, but without effect.
    bool constraintActive = false;
    float weight = 1;
    bool locked = false;
    int sourceCount = 0;

private:
    void OnAfterFrame() override;
};

}  // namespace kelbot
