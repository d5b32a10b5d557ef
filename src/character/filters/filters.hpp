#pragma once

#include "character/sensors/physics_2d_sensor_base.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class CharacterDodaz;
class CharacterEnemy;
class CharacterKelbot;
class CharacterPhysics2D;
class Dust;

/// Whose a collider is. A test that fails, also for a null collider, leaves its result null.
namespace FilterTrigger2D {

/// Any trigger on the hero's body counts; a solid collider only if the body is tagged "Player".
bool TryGetDodaz(const Collider2D* collision, CharacterDodaz*& dodaz);
bool TryGetPlayerCharacter(const Collider2D* collision, CharacterPhysics2D*& character);
/// Any collider of any robot, walking and hostile ones too.
bool TryGetRollingDavoz(const Collider2D* collision, CharacterKelbot*& davoz);
/// The same, but the collider's object must be tagged "Player".
bool TryGetWalkingDavoz(const Collider2D* collision, CharacterKelbot*& davoz);
bool TryGetEnemy(const Collider2D* collision, CharacterEnemy*& enemy);
bool TryGetDust(const Collider2D* collision, Dust*& dust);
bool IsPlatform(const Collider2D* collision);

}  // namespace FilterTrigger2D

namespace FilterCollider2Ds {

using Colliders = std::span<const Ref<Collider2D>>;

bool AnyPlayer(Colliders colliders);
bool AnyDodaz(Colliders colliders);
bool AnyDavoz(Colliders colliders);
bool AnyEnemy(Colliders colliders);
bool AnyDust(Colliders colliders);
bool AnyPlatform(Colliders colliders);

}  // namespace FilterCollider2Ds

namespace FilterCollision2D {

/// Whether the other body is the friendly robot's.
bool TryGetDavoz(const Collision2D& collision, CharacterKelbot*& kelbot);

}  // namespace FilterCollision2D

namespace Physics2DSensorUtil {

bool TryGetDodazIfOverwrapping(Physics2DSensorBase& sensor, CharacterDodaz*& dodaz);
bool IsOverwrappingDodaz(Physics2DSensorBase& sensor);
bool IsOverwrappingDavoz(Physics2DSensorBase& sensor);
bool IsOverwrappingDodazOrDavoz(Physics2DSensorBase& sensor);
/// The first sensor with that tag on or under `root`, active or not; null when there is none.
Physics2DSensorBase* FindByTag(const SceneObject* root, Physics2DSensorBase::Tag tag);

}  // namespace Physics2DSensorUtil

}  // namespace kelbot
