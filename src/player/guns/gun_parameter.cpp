/*
 * Turns a weapon's tuning data into the values for one projectile. ChargedShare maps a charge time
 * to a share, and damage, speed and timeout each use it with a curve of their own to go from the
 * base value towards the maximum. Below minimumChargeTime the share is 0 and the prefab is the
 * normal one.
 */
#include "player/guns/gun_parameter.hpp"

namespace kelbot {

ENGINE_ENUM(GunParameter::LongPress, None, AutoFireWhilePress, ChargeShot, AutoFireToChargeShot);

ENGINE_TYPE(GunParameter, DataAsset) {
    type.FIELD(projectilePrefab).FIELD(ways).FIELD(wayAngle).FIELD(speed).FIELD(interval).FIELD(showIntervalBar);
    type.FIELD(damageAmount).FIELD(spreadAngleWidth).FIELD(timeout).FIELD(longPressType);
    type.FIELD(chargeShotProjectilePrefab).FIELD(minimumChargeTime).FIELD(maximumChargeTime);
    type.FIELD(chargedDamageAmountCurve).FIELD(maxChargedDamageAmount).FIELD(chargedSpeedCurve).FIELD(maxChargedSpeed);
    type.FIELD(chargedTimeoutCurve).FIELD(maxChargedTimeout);
}

float GunParameter::GetWayAngleOffet(int index) const {
    // With 5 ways over 5 degrees, index 0 gives -2.5, index 2 gives 0 and index 4 gives 2.5. A
    // single way is its own case, as ways - 1 would divide by zero.
    return ways == 1 ? 0 : (static_cast<float>(index) / static_cast<float>(ways - 1) - 0.5f) * wayAngle;
}

Ref<SceneObject> GunParameter::GetChargedPrefab(float chargeTime) const {
    return chargeTime < minimumChargeTime ? projectilePrefab : chargeShotProjectilePrefab;
}

int GunParameter::GetChargedDamageAmount(float chargeTime) const {
    const auto range = static_cast<float>(maxChargedDamageAmount - damageAmount);
    return damageAmount + Math::ToInt(ChargedShare(chargedDamageAmountCurve, chargeTime) * range);
}

float GunParameter::GetChargedSpeed(float chargeTime) const {
    return Math::LerpUnclamped(speed, maxChargedSpeed, ChargedShare(chargedSpeedCurve, chargeTime));
}

float GunParameter::GetChargedTimeout(float chargeTime) const {
    return Math::LerpUnclamped(timeout, maxChargedTimeout, ChargedShare(chargedTimeoutCurve, chargeTime));
}

float GunParameter::ChargedShare(const Curve& curve, float chargeTime) const {
    if (chargeTime < minimumChargeTime) return 0;
    // Equal limits would divide by zero below, so reaching them counts as fully charged.
    if (minimumChargeTime == maximumChargeTime) return 1;
    // With limits of 1 and 2 seconds, 1.5 reads the curve at 0.5 and 3 reads it at 2, as the input
    // is not clamped here.
    return curve.Evaluate((chargeTime - minimumChargeTime) / (maximumChargeTime - minimumChargeTime));
}

}  // namespace kelbot
