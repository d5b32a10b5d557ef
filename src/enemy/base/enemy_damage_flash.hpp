#pragma once

#include "engine/render/material.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class Health;

/// The second base of an enemy kind that flashes when hit. The kind calls `DescribeDamageFlash` in its description
/// and `InitializeDamageFlash` in its initialisation.
class EnemyDamageFlash {
public:
    /// Has a float "_Alpha" that blends the flash's colour in. Without it there is no flash.
    Asset<Material> m_charaMat_org;
    Asset<Material> m_charaMat_cpy;
    Asset<Material> m_defaultMat;
    /// "_Alpha" by seconds since the hit. With no keys the flash material stays on.
    Curve damagedRedCurve;

protected:
    template <class Kind>
    static void DescribeDamageFlash(Type<Kind>& type) {
        type.FIELD(m_charaMat_org).FIELD(m_defaultMat).FIELD(damagedRedCurve);
    }

    /// `kind` is the component that this is a base of. Calling it again changes nothing but the copy.
    void InitializeDamageFlash(Component& kind, Health& health);

private:
    void Flash(Component& kind);

    ListenerId hitListener = ListenerId::None;
};

}  // namespace kelbot
