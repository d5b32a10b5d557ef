/*
 * Turns button states into shots in two stages. `HandleInput` only leaves a request in `doFire`,
 * and `ProcessAbility` takes it up, checks the interval and spawns the fan. Both pools belong to
 * the current `gunParameter`, so a change of weapon must go through `ReloadGunParameter` before
 * the next shot. The start of a charge is kept as a time, from which each projectile's prefab,
 * speed, damage and lifetime are worked out.
 */
#include "player/guns/character_dodaz_gun.hpp"

#include "character/guns/projectile.hpp"
#include "character/health/damage_on_touch.hpp"
#include "character/input/input_manager.hpp"
#include "core/pools/object_pool.hpp"
#include "core/pools/poolable_object.hpp"
#include "engine/render/camera.hpp"
#include "player/guns/gun_parameter.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"
#include "util/components/lifetime.hpp"
#include "util/maths/bool_util.hpp"

namespace kelbot {

using LongPress = GunParameter::LongPress;
using QFInput::ButtonStates;

ENGINE_TYPE(CharacterDodazGun, CharacterDodazAbilitiy) {
    type.FIELD(projectilePushObjectPool).FIELD(projectilePullObjectPool).FIELD(spawnOffset).FIELD(spawnOffsetTransform);
    type.FIELD(charging).FIELD(doFire).FIELD(gunParameter).FIELD(allGunParamters);
}

void CharacterDodazGun::Initialization() {
    CharacterDodazAbilitiy::Initialization();
    if (_inputManager) CacheButtons();
    ReloadGunParameter();
}

void CharacterDodazGun::CacheButtons() {
    const InputManager& input = *_inputManager;
    cachedButtons = {input.TouchScreen1(),  input.ShootButton,      input.ShootUpButton,
                     input.ShootDownButton, input.ShootRightButton, input.ShootLeftButton};
}

void CharacterDodazGun::ReloadGunParameter() {
    const auto fill = [](ObjectPool& pool, const SceneObject& prefab) {
        // The prefab has to be set before the pool is filled. Its poolable is also returned, as
        // the key by which `PoolOf` finds the pool again.
        pool.prefab = &prefab.RequireComponent<PoolableObject>();
        pool.FillObjectPool();
        return pool.prefab;
    };
    projectilePushPrefabPoolable = fill(*projectilePushObjectPool, *gunParameter->projectilePrefab);
    projectilePullPrefabPoolable = fill(*projectilePullObjectPool, *gunParameter->chargeShotProjectilePrefab);
}

// Input

void CharacterDodazGun::ButtonCounts::Add(const QFInput::IMButton* button) {
    switch (QFInput::StateOf(button)) {
        case ButtonStates::Off: break;
        case ButtonStates::ButtonDown: ++down; break;
        case ButtonStates::ButtonPressed: ++pressed; break;
        case ButtonStates::ButtonUp: ++up; break;
        default: throw Error("should not reach here");
    }
}

void CharacterDodazGun::HandleInput() {
    if (QFInput::StateOf(_inputManager->SwitchWeaponButton) == ButtonStates::ButtonDown) SwitchWeapon();
    // A waiting request blocks further input until `ProcessAbility` has run. Switching comes
    // before this test, so a waiting request is fired with the new weapon.
    if (doFire || !AbilityPermitted) return;

    // A layout that is built after the hero has started replaces every button.
    CacheButtons();
    ButtonCounts all;
    for (const QFInput::IMButton* button : cachedButtons) all.Add(button);
    // The touch is also judged alone. Its release ends a charge even while a key is held, which
    // the joint count, with `pressed` at 1, would not do.
    ButtonCounts touch;
    touch.Add(_inputManager->TouchScreen1());

    RequestFrom(touch);
    ReadAim(*_inputManager);
    RequestFrom(all);
}

void CharacterDodazGun::SwitchWeapon() {
    if (allGunParamters.empty()) return;
    // Both a weapon that is not in the list and the last one end up at `end()`, and so lead to the
    // front. An empty list keeps the current weapon.
    auto next = std::ranges::find(allGunParamters, gunParameter);
    if (next != allGunParamters.end()) ++next;
    gunParameter = next != allGunParamters.end() ? *next : allGunParamters.front();
    ReloadGunParameter();
}

void CharacterDodazGun::RequestFrom(ButtonCounts buttons) {
    const LongPress mode = gunParameter->longPressType;
    // With one button held, another neither starts a charge nor ends it.
    const bool charges = mode == LongPress::ChargeShot && buttons.pressed == 0;
    // A press goes before a release: when one button goes down in the frame in which another comes
    // up, the charge starts afresh and nothing is fired.
    if (charges && buttons.down > 0) {
        charging = true;
        _chargeStartTime = Time::Now();
    } else if ((charges && buttons.up > 0) || (mode == LongPress::None && buttons.down > 0)) {
        // `_chargeStartTime` is left alone, as `SpawnOneShot` still measures the charge from it.
        charging = false;
        doFire = true;
    } else if (mode == LongPress::AutoFireWhilePress && buttons.pressed > 0) {
        // The frame of the press counts as `down`, so automatic fire begins with the first frame
        // that reports the button as held.
        doFire = true;
    }
}

// Firing

void CharacterDodazGun::ProcessAbility() {
    // `Trigger` has to clear `doFire`, since nothing else here does and `HandleInput` waits for
    // it. It stands first, so a request within the interval is dropped, not kept. The comparison
    // also bars a second shot at the same fixed time when the interval is 0.
    if (!BoolUtil::Trigger(doFire) || Time::Fixed() - _intervalStartTime <= gunParameter->interval) return;
    Spawn();
    _intervalStartTime = Time::Fixed();
}

void CharacterDodazGun::Spawn() {
    lastFiredFrameCount = Time::FrameCount();
    const Vector3 position =
        spawnOffsetTransform ? spawnOffsetTransform->Position() : GetTransform().TransformPoint(spawnOffset);
    const Vector2 direction = FireDirection(position).XY().Normalized();
    for (int way = 0; way < gunParameter->ways; ++way) {
        SpawnOneShot(position, direction.Rotated(gunParameter->GetWayAngleOffet(way)));
    }
}

Vector3 CharacterDodazGun::FireDirection(Vector3 spawnPosition) const {
    if (fixedFireDirection) return *fixedFireDirection;
    // The difference may carry a depth from the camera; `Spawn` drops it with `XY()` before it
    // normalizes.
    return _sceneCamera->targetCamera->ScreenToWorldPoint(_inputManager->TouchScreen1ScreenPosition()) - spawnPosition;
}

void CharacterDodazGun::SpawnOneShot(Vector3 spawnPosition, Vector3 direction) {
    const GunParameter& weapon = *gunParameter;
    // Drawn anew for each projectile, so the ways of a fan stray apart from each other. The width
    // counts to either side: 5 gives -5 to 5.
    const float stray = Random::Range(-weapon.spreadAngleWidth, weapon.spreadAngleWidth);
    // Runs up to the shot, not to the release: a charge begun at 12 and fired at 13.5 counts 1.5.
    // Other modes use 0.
    const float chargeTime = weapon.longPressType == LongPress::ChargeShot ? Time::Now() - _chargeStartTime : 0;
    SceneObject* copy = PoolOf(*weapon.GetChargedPrefab(chargeTime)).GetPooledSceneObject();
    // With nothing to be had from the pool, this projectile is left out and the rest of the fan
    // still tries.
    if (!copy) return;

    Projectile& projectile = copy->RequireComponent<Projectile>();
    copy->GetTransform().SetPosition(spawnPosition);
    projectile.FlyAlong(Quaternion::AroundZ(stray) * direction);
    projectile.poolable->TriggerSpawnEvent();

    // Spawning puts the template's values back, so the weapon's come after it.
    projectile.Speed = weapon.GetChargedSpeed(chargeTime);
    projectile.DamageOwner = false;
    projectile.SetOwner(&GetObject());
    copy->RequireComponent<DamageOnTouch>().DamageCaused = weapon.GetChargedDamageAmount(chargeTime);
    projectile.lifetime->timeLength = weapon.GetChargedTimeout(chargeTime);
}

ObjectPool& CharacterDodazGun::PoolOf(const SceneObject& prefab) const {
    const auto* poolable = prefab.GetComponent<PoolableObject>();
    // Compares with the keys from the last `ReloadGunParameter`. If both prefabs are the same, the
    // push pool serves both; a third one throws.
    if (projectilePushPrefabPoolable == poolable) return *projectilePushObjectPool;
    if (projectilePullPrefabPoolable == poolable) return *projectilePullObjectPool;
    throw Error(fmt::format("The gun has no pool for {}", prefab.Name()));
}

}  // namespace kelbot
