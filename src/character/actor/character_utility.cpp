/*
 * Tells from a character's Health whether it is dead, repaints sprite renderers and plays a damage
 * flash on a material. IsAlive and IsDead both rest on TryGetHealth, which leaves a null pointer
 * and returns false for a character without Health.
 */
#include "character/actor/character_utility.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/health/health.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "util/layers/layers.hpp"

namespace kelbot {

bool CharacterUtility::TryGetHealth(const CharacterPhysics2D& character, Health*& health) {
    health = character.GetComponent<Health>();
    return health != nullptr;
}

bool CharacterUtility::HasHealth(const CharacterPhysics2D& character) {
    Health* health = nullptr;
    return TryGetHealth(character, health);
}

bool CharacterUtility::IsAlive(const CharacterPhysics2D& character, bool fallback) {
    // Result and fallback are both negated: with no health, a fallback of true becomes false in
    // IsDead and comes back out as true.
    return !IsDead(character, !fallback);
}

bool CharacterUtility::IsDead(const CharacterPhysics2D& character, bool fallback) {
    Health* health = nullptr;
    return TryGetHealth(character, health) ? CurrentHealthIsDead(*health) : fallback;
}

bool CharacterUtility::CurrentHealthIsDead(const Health& health) { return health.CurrentHealth <= 0; }

void CharacterUtility::SetMaterialChildren(const SceneObject& obj, const Asset<Material>& mat) {
    for (SpriteRenderer* renderer : obj.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        renderer->SetMaterial(mat);
    }
}

// The arguments are taken by value because the coroutine still uses them after the caller's
// statement has ended.
Routine CharacterUtility::TaskDamaged(Curve damagedRedCurve, Asset<Material> mat, std::function<void()> callback) {
    if (damagedRedCurve.KeyCount() == 0) {
        Log::Message(ToText(damagedRedCurve.KeyCount()));
        co_return;
    }
    // With a last key at 0.5 and frames of 0.2 the curve is read at 0, 0.2 and 0.4; the next time,
    // 0.6, ends the loop.
    for (float time = 0; time < damagedRedCurve.LastKeyTime();) {
        mat->SetFloat("_Alpha", damagedRedCurve.Evaluate(time));
        time += Time::Delta();
        co_await NextFrame();
    }
    // The last sample usually falls short of the last key, so the alpha is set to 0 explicitly.
    mat->SetFloat("_Alpha", 0);
    if (callback) callback();
    co_await NextFrame();
}

bool CheckTag::IsPlayerTag(const SceneObject& object) { return object.HasTag(Tags::Player); }

}  // namespace kelbot
