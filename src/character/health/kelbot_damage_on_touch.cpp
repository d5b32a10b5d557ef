/*
 * Feeds solid collisions into the same Touch path as triggers, so the permit, ignore list and
 * layer mask apply to them too. The enemy body adds a collider filter in front of that path.
 */
#include "character/health/kelbot_damage_on_touch.hpp"

#include "character/health/health.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/contacts.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot {

ENGINE_TYPE(KelbotDamageOnTouch, DamageOnTouch) {
    type.FIELD(cachedRigidbody2D).FIELD(m_CharacterEnemyTrans).FIELD(m_isOneHit);
}

ENGINE_ENUM(EnemyBodyDamageOnTouch::ColliderFilterType, BlackList, WhiteList);
ENGINE_TYPE(EnemyBodyDamageOnTouch, KelbotDamageOnTouch) { type.FIELD(colliderFilterType).FIELD(filteredCollider2Ds); }

void KelbotDamageOnTouch::OnValidate() {
    if (!cachedRigidbody2D) cachedRigidbody2D = GetComponent<Rigidbody2D>();
}

void KelbotDamageOnTouch::Collide(const Collision2D& collision) { Touch(*collision.otherCollider); }

void KelbotDamageOnTouch::Hurt(Health& health) {
    // With m_isOneHit set, the target's lock lasts as long as this object stays active, so the
    // choice also decides when the next one-hit attack can land.
    SceneObject* instigator = m_CharacterEnemyTrans ? m_CharacterEnemyTrans.Get() : &GetObject();
    health.Damage(DamageCaused, instigator, InvincibilityDuration, InvincibilityDuration, m_isOneHit);
}

void EnemyBodyDamageOnTouch::Collide(const Collision2D& collision) {
    const bool listed = std::count(filteredCollider2Ds.begin(), filteredCollider2Ds.end(), collision.collider) > 0;
    // A black list passes what is not listed and a white list what is; when empty, the first
    // passes everything and the second nothing.
    if (listed == (colliderFilterType == ColliderFilterType::WhiteList)) KelbotDamageOnTouch::Collide(collision);
}

}  // namespace kelbot
