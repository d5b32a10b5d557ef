#pragma once

#include "stage/gimmicks/breakables/breakables.hpp"

namespace engine {
class Material;
}

namespace kelbot {

class DustSpawner2OnDeath;

/// A platform that flashes when it is hit and goes up in dust when it breaks.
class StageGimmickBreakablePlatform : public StageGimmickBlock {
public:
    static void Describe(Type<StageGimmickBreakablePlatform>& type);

    /// On a child: its object is deactivated, which would end the routine that destroys the platform.
    Ref<Collider2D> cachedCollider2D;
    /// Optional.
    Ref<DustSpawner2OnDeath> dustSpawner2OnDeath;
    /// The flash, and this platform's own copy of it. Without one it does not flash.
    Asset<Material> m_charaMat_org;
    Asset<Material> m_charaMat_cpy;
    Curve damagedRedCurve;
    Asset<Material> m_defaultMat;

private:
    void OnStart() override;
    void OnHitDetail(SceneObject* instigator) override;
    void OnDeath() override;

    void ShowDefaultMaterial() const;
    Routine Break();
};

}  // namespace kelbot
