#pragma once

#include "character/actor/character.hpp"
#include "core/contracts/object_base.hpp"
#include "util/objects/cached_position.hpp"

namespace kelbot {

class VantorControllerPhysics2D;

/// A character on a rigid body. It runs its abilities in three passes every frame and three every fixed step.
class CharacterPhysics2D : public Character, public ICachedRigidbody2D, public ObjectBase {
public:
    static void Describe(Type<CharacterPhysics2D>& type);

    void Initialization() override;
    Ref<Rigidbody2D> cachedRigidbody2D() const override;
    void OnPause() override {}
    void OnUnPause() override {}

    Ref<VantorControllerPhysics2D> controllerPhysics2d;

protected:
    void EveryFrame() override;
    void OnFixedStep() override { EveryFixedFrame(); }

    virtual void EveryFixedFrame();
    virtual void EarlyFixedProcessAbilities();
    virtual void FixedProcessAbilities();
    virtual void LateFixedProcessAbilities();
};

}  // namespace kelbot
