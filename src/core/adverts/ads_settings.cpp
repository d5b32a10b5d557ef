/*
 * Registers the reward presentation settings with the engine's type description, one group for
 * each kind of reward.
 */
#include "core/adverts/ads_settings.hpp"

namespace kelbot {

ENGINE_TYPE(AdsSettings, DataAsset) {
    type.FIELD(timePlusTime);
    // By default the leap-in curve rises from 0 to 1 and the leap-out curve falls from 1 back to
    // 0.
    type.FIELD(rewardLifeplusStartTime)
        .FIELD(rewardLifeplusLeapInTime)
        .FIELD(rewardLifeplusZoomCameraOffset)
        .FIELD(rewardLifeplusNewZoom)
        .FIELD(rewardLifeplusLeapInWeightCurve)
        .FIELD(rewardLifeplusWaitTime)
        .FIELD(rewardLifeplusTime)
        .FIELD(rewardLifeplusLeapOutTime)
        .FIELD(rewardLifeplusLeapOutWeightCurve)
        .FIELD(rewardLifeplusFinishWaitTime);
    // This group has a leap-out curve but, unlike the extra life, no leap-out time.
    type.FIELD(rewardTimeplusStartTime)
        .FIELD(rewardTimeplusLeapInTime)
        .FIELD(rewardTimeplusZoom)
        .FIELD(rewardTImeplusZoomOffset)
        .FIELD(rewardTimeplusLeapInWeightCurve)
        .FIELD(rewardTimeplusTime)
        .FIELD(rewardTimeplusLeapOutWeightCurve)
        .FIELD(rewardTimeplusFinishWaitTime);
    type.FIELD(rewardBombStartTime).FIELD(rewardBombButtonStartWaitTime).FIELD(rewardBombFinishWaitTime);
}

}  // namespace kelbot
