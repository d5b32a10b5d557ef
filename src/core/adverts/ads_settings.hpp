#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// How the head-up display presents the rewards at the start of a stage. Times are in seconds.
struct AdsSettings : DataAsset {
    static void Describe(Type<AdsSettings>& type);

    /// What the extra-time reward adds to the clock.
    float timePlusTime = 60;

    // Extra life: the camera closes in on the hero, and returns.
    float rewardLifeplusStartTime = 1;
    float rewardLifeplusLeapInTime = 1;
    Vector2 rewardLifeplusZoomCameraOffset = {0, 1};
    float rewardLifeplusNewZoom = 3;
    Curve rewardLifeplusLeapInWeightCurve = Curve::EaseInOut(0, 0, 1, 1);
    float rewardLifeplusWaitTime = 0.5f;
    float rewardLifeplusTime = 0.5f;
    float rewardLifeplusLeapOutTime = 1;
    Curve rewardLifeplusLeapOutWeightCurve = Curve::EaseInOut(0, 1, 1, 0);
    float rewardLifeplusFinishWaitTime = 0.5f;

    // Extra time: the timer swells while it counts up, and shrinks.
    float rewardTimeplusStartTime = 1;
    float rewardTimeplusLeapInTime = 0.5f;
    float rewardTimeplusZoom = 1.5f;
    Vector2 rewardTImeplusZoomOffset = {0, -100};
    Curve rewardTimeplusLeapInWeightCurve = Curve::EaseInOut(0, 0, 1, 1);
    float rewardTimeplusTime = 1.2f;
    Curve rewardTimeplusLeapOutWeightCurve = Curve::EaseInOut(0, 1, 1, 0);
    float rewardTimeplusFinishWaitTime = 0.5f;

    // Bomb: its button appears.
    float rewardBombStartTime = 1;
    float rewardBombButtonStartWaitTime = 1;
    float rewardBombFinishWaitTime = 0.5f;
};

}  // namespace kelbot
