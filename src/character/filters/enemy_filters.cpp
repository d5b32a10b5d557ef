/*
 * Recognises enemies by their CharacterEnemy component, whether the question starts from a
 * collider, a list of colliders or a character.
 */
#include "character/actor/character.hpp"
#include "character/actor/character_utility.hpp"
#include "character/filters/filter_support.hpp"
#include "enemy/base/character_enemy.hpp"

namespace kelbot {

using namespace FilterSupport;

bool FilterTrigger2D::TryGetEnemy(const Collider2D* collision, CharacterEnemy*& enemy) {
    return FindOnOrAbove(BodyOf(collision), enemy);
}

bool FilterCollider2Ds::AnyEnemy(Colliders colliders) { return AnyPasses(FilterTrigger2D::TryGetEnemy, colliders); }

// Looks at the character's own object alone, while the collider tests also search above the body.
bool CharacterUtility::IsEnemy(const Character& character) {
    return character.GetComponent<CharacterEnemy>() != nullptr;
}

}  // namespace kelbot
