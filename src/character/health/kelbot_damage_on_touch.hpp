#pragma once

#include "character/health/damage_on_touch.hpp"

namespace engine {
class Rigidbody2D;
}  // namespace engine

namespace kelbot {

/// Damage by solid contact as well as by trigger, with a veto and a choice of who is named as the attacker.
class KelbotDamageOnTouch : public DamageOnTouch {
public:
    using CheckFunc = std::function<bool()>;

    static void Describe(Type<KelbotDamageOnTouch>& type);

    Ref<Rigidbody2D> cachedRigidbody2D;
    /// The instigator, when set.
    Ref<SceneObject> m_CharacterEnemyTrans;
    /// Returns false to veto a hit. Whoever sets it clears it before going away.
    CheckFunc m_checkFunc;
    bool m_isOneHit = false;

protected:
    void OnValidate() override;
    void OnCollisionEnter(const Collision2D& collision) override { Collide(collision); }
    void OnCollisionStay(const Collision2D& collision) override { Collide(collision); }

    virtual void Collide(const Collision2D& collision);
    bool AllowsHit() override { return !m_checkFunc || m_checkFunc(); }
    void Hurt(Health& health) override;
};

/// An enemy's body, which hurts only by solid contact and only with some of its colliders.
class EnemyBodyDamageOnTouch : public KelbotDamageOnTouch {
public:
    enum class ColliderFilterType { BlackList, WhiteList };

    static void Describe(Type<EnemyBodyDamageOnTouch>& type);

    ColliderFilterType colliderFilterType = ColliderFilterType::BlackList;
    std::vector<Ref<Collider2D>> filteredCollider2Ds;

protected:
    void OnTriggerEnter(Collider2D&) override {}
    void OnTriggerStay(Collider2D&) override {}
    void Collide(const Collision2D& collision) override;
};

}  // namespace kelbot
