#pragma once

#include "util/prelude.hpp"

namespace engine {
class Material;
}  // namespace engine

namespace kelbot {

class Character;
class CharacterDodaz;
class CharacterKelbot;
class CharacterPhysics2D;
class Health;

namespace CharacterUtility {

bool TryGetHealth(const CharacterPhysics2D& character, Health*& health);
bool HasHealth(const CharacterPhysics2D& character);
/// `fallback` is the answer for a character with no health.
bool IsAlive(const CharacterPhysics2D& character, bool fallback);
bool IsDead(const CharacterPhysics2D& character, bool fallback);
bool CurrentHealthIsDead(const Health& health);

/// Gives the material to every sprite renderer in or under `obj`, inactive ones too.
void SetMaterialChildren(const SceneObject& obj, const Asset<Material>& mat);
/// The damage flash: plays the curve into the material's "_Alpha", then calls back. A curve with no keys does neither.
Routine TaskDamaged(Curve damagedRedCurve, Asset<Material> mat, std::function<void()> callback);

bool IsEnemy(const Character& character);
bool IsDodaz(const Character& character);
/// The robot, friendly or hostile.
bool IsKelbot(const Character& character);
bool IsDavoz(const Character& character);
bool IsDarkDavoz(const Character& character);
bool TryGetDodaz(const Character& character, CharacterDodaz*& dodaz);

// Null when there is none.
CharacterKelbot* FindDavoz();
CharacterKelbot* FindDarkDavoz();
CharacterDodaz* FindDodaz();

}  // namespace CharacterUtility

namespace CheckTag {

bool IsPlayerTag(const SceneObject& object);
inline bool IsPlayerTag(const Component& component) { return IsPlayerTag(component.GetObject()); }

}  // namespace CheckTag

}  // namespace kelbot
