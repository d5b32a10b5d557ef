#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// What all pieces of dust have in common.
class DustSettings : public DataAsset {
public:
    static void Describe(Type<DustSettings>& type) {
        type.FIELD(maxSpeed).FIELD(minSpeedOutOfScreen).FIELD(sweepFinishDistance);
        type.FIELD(normalSortingLayerName).FIELD(normalOrderInSortingLayer);
        type.FIELD(sweptSortingLayerName).FIELD(sweptOrderInSortingLayer);
    }

    float maxSpeed = 25;
    /// Only stored.
    float minSpeedOutOfScreen = 0.01f;
    /// A flight succeeds this near to the sweeper.
    float sweepFinishDistance = 0.75f;
    /// The orders are added to those of the template.
    std::string normalSortingLayerName = "Default";
    int normalOrderInSortingLayer = 0;
    std::string sweptSortingLayerName = "Platforms";
    int sweptOrderInSortingLayer = 100;
};

}  // namespace kelbot
