/*
 * Tells the hero and the robots apart, starting from a collider, a collision, a sensor or a
 * character. The collider tests go to the attached body first and look for the component from
 * there; the group and sensor queries are built on those tests. Hostility is ignored by the
 * collider and sensor paths, while the collision test and the character tests read it from the
 * robot.
 */
#include "character/actor/character.hpp"
#include "character/actor/character_utility.hpp"
#include "character/filters/filter_support.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/robot/character_kelbot.hpp"

namespace kelbot {

using namespace FilterSupport;

namespace {

// Neither test reads `isHostile`, so a hostile robot passes here too.
bool TryGetAnyDavoz(const Collider2D* collider, CharacterKelbot*& davoz) {
    return FilterTrigger2D::TryGetRollingDavoz(collider, davoz) || FilterTrigger2D::TryGetWalkingDavoz(collider, davoz);
}

}  // namespace

bool FilterTrigger2D::TryGetDodaz(const Collider2D* collision, CharacterDodaz*& dodaz) {
    const Rigidbody2D* body = BodyOf(collision);
    // The body is checked first because `collision` is dereferenced right after it. The trigger
    // flag belongs to the collider and the tag to its body.
    dodaz = body && (collision->IsTrigger() || CheckTag::IsPlayerTag(*body)) ? body->GetComponent<CharacterDodaz>()
                                                                             : nullptr;
    return dodaz != nullptr;
}

bool FilterTrigger2D::TryGetRollingDavoz(const Collider2D* collision, CharacterKelbot*& davoz) {
    return FindOnOrAbove(BodyOf(collision), davoz);
}

bool FilterTrigger2D::TryGetWalkingDavoz(const Collider2D* collision, CharacterKelbot*& davoz) {
    // A failed tag check still runs the search, with null, so that `davoz` is cleared instead of
    // keeping the caller's old value.
    return FindOnOrAbove(collision && CheckTag::IsPlayerTag(*collision) ? BodyOf(collision) : nullptr, davoz);
}

bool FilterCollider2Ds::AnyDodaz(Colliders colliders) { return AnyPasses(FilterTrigger2D::TryGetDodaz, colliders); }

bool FilterCollider2Ds::AnyDavoz(Colliders colliders) { return AnyPasses(TryGetAnyDavoz, colliders); }

bool FilterCollision2D::TryGetDavoz(const Collision2D& collision, CharacterKelbot*& kelbot) {
    // The search must succeed before `isHostile` can be read. A hostile robot is found and then
    // dropped, so the caller gets null and false together.
    if (FindOnOrAbove(collision.otherBody, kelbot) && kelbot->isHostile) kelbot = nullptr;
    return kelbot != nullptr;
}

bool Physics2DSensorUtil::TryGetDodazIfOverwrapping(Physics2DSensorBase& sensor, CharacterDodaz*& dodaz) {
    return FindInSensor(FilterTrigger2D::TryGetDodaz, sensor, dodaz);
}

bool Physics2DSensorUtil::IsOverwrappingDodaz(Physics2DSensorBase& sensor) {
    CharacterDodaz* dodaz = nullptr;
    return TryGetDodazIfOverwrapping(sensor, dodaz);
}

// Goes through the wide robot test, so a hostile robot in the sensor gives true as well.
bool Physics2DSensorUtil::IsOverwrappingDavoz(Physics2DSensorBase& sensor) {
    CharacterKelbot* davoz = nullptr;
    return FindInSensor(TryGetAnyDavoz, sensor, davoz);
}

bool Physics2DSensorUtil::IsOverwrappingDodazOrDavoz(Physics2DSensorBase& sensor) {
    return IsOverwrappingDodaz(sensor) || IsOverwrappingDavoz(sensor);
}

bool CharacterUtility::IsDodaz(const Character& character) {
    return character.GetComponent<CharacterDodaz>() != nullptr;
}

bool CharacterUtility::IsKelbot(const Character& character) {
    return character.GetComponent<CharacterKelbot>() != nullptr;
}

// For a character with a robot component exactly one of this and `IsDarkDavoz` is true; for one
// without it, both are false.
bool CharacterUtility::IsDavoz(const Character& character) { return IsKelbot(character) && !IsDarkDavoz(character); }

bool CharacterUtility::IsDarkDavoz(const Character& character) {
    const auto* robot = character.GetComponent<CharacterKelbot>();
    return robot && robot->isHostile;
}

bool CharacterUtility::TryGetDodaz(const Character& character, CharacterDodaz*& dodaz) {
    dodaz = character.GetComponent<CharacterDodaz>();
    return dodaz != nullptr;
}

CharacterKelbot* CharacterUtility::FindDavoz() { return CharacterKelbot::Davoz(); }

CharacterKelbot* CharacterUtility::FindDarkDavoz() { return CharacterKelbot::DarkDavoz(); }

CharacterDodaz* CharacterUtility::FindDodaz() { return CharacterDodaz::TryGetInstance(); }

}  // namespace kelbot
