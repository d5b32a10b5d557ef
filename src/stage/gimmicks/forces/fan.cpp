/*
 * Each frame turns the object by the current power and then lets that decay; a matching trigger
 * adds power up to the maximum.
 */
#include "stage/gimmicks/forces/fan.hpp"

#include "engine/physics/collider_2d.hpp"

namespace kelbot {

ENGINE_TYPE(Fan, Component) { type.FIELD(m_MaxPower).FIELD(m_AddPower).FIELD(m_Timer).READABLE(CurrentRotationPower); }

void Fan::OnFrame() {
    if (power <= 0) return;
    Transform& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * Quaternion::Euler({0, 0, power}));
    power = Math::Lerp(power, 0, m_Timer);
    // Losing a share each frame only creeps towards 0, so small values are cut off to let it stop.
    if (power < MIN_ROTATION_POWER) power = 0;
}

void Fan::OnTriggerEnter(Collider2D& other) {
    if (other.GetObject().Name().find("BreezeShotPush") == std::string::npos) return;
    power = std::min(m_MaxPower, power + m_AddPower);
}

}  // namespace kelbot
