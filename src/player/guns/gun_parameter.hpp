#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// One weapon of `CharacterDodazGun`. Times are in seconds and angles in degrees.
class GunParameter : public DataAsset {
public:
    enum class LongPress { None, AutoFireWhilePress, ChargeShot, AutoFireToChargeShot };

    static void Describe(Type<GunParameter>& type);

    /// The angle of one projectile from the middle of the fan.
    float GetWayAngleOffet(int index) const;
    Ref<SceneObject> GetChargedPrefab(float chargeTime) const;
    int GetChargedDamageAmount(float chargeTime) const;
    float GetChargedSpeed(float chargeTime) const;
    float GetChargedTimeout(float chargeTime) const;

    Ref<SceneObject> projectilePrefab;
    int ways = 5;
    /// The whole width of the fan.
    float wayAngle = 5;
    float speed = 5;
    float interval = 1;
    bool showIntervalBar = false;
    int damageAmount = 10;
    /// Each projectile strays by up to this, either way.
    float spreadAngleWidth = 10;
    float timeout = 10;
    LongPress longPressType = LongPress::None;

    Ref<SceneObject> chargeShotProjectilePrefab;
    float minimumChargeTime = 1;
    float maximumChargeTime = 2;
    Curve chargedDamageAmountCurve = Curve::Constant(0, 1, 1);
    int maxChargedDamageAmount = 20;
    Curve chargedSpeedCurve = Curve::Constant(0, 1, 1);
    float maxChargedSpeed = 20;
    Curve chargedTimeoutCurve = Curve::Constant(0, 1, 1);
    float maxChargedTimeout = 10;

private:
    /// The share of the way from a value's base to its maximum.
    float ChargedShare(const Curve& curve, float chargeTime) const;
};

}  // namespace kelbot
