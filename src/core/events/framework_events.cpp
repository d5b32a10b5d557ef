/*
 * Registers the names of the framework's enums and turns each Trigger call into an event value for
 * the QFEventManager. Delivery is synchronous, so the listeners have run by the time Trigger
 * returns. The bus walks its live list, so a listener that joins during an event hears that same
 * event.
 */
#include "core/events/framework_events.hpp"

namespace kelbot {

ENGINE_ENUM(VantorEngineEventTypes, LevelStart, LevelComplete, LevelEnd, Pause, UnPause, PlayerDeath, Respawn, StarPicked, GameOver, CharacterSwitch, CharacterSwap, SwitchPause);
ENGINE_ENUM(QFTimeScaleMethods, Set, For, Reset, Unfreeze);
ENGINE_ENUM(QFCharacterEventTypes, ButtonActivation, Jump);
ENGINE_ENUM(PointsMethods, Add, Set);
ENGINE_ENUM(MovementControls, Joystick, Arrows);

void VantorEngineEvent::Trigger(VantorEngineEventTypes eventType) { QFEventManager::TriggerEvent(VantorEngineEvent{eventType}); }

void QFGameEvent::Trigger(std::string newName) { QFEventManager::TriggerEvent(QFGameEvent{std::move(newName)}); }

// The inner braces fill TimeScaleProperties by position: scale, duration, lerp, lerp speed,
// infinite. Swapping the two bools or two of the floats there would still compile and change the
// request.
void QFTimeScaleEvent::Trigger(QFTimeScaleMethods timeScaleMethod, float timeScale, float duration, bool lerp, float lerpSpeed, bool infinite) { QFEventManager::TriggerEvent(QFTimeScaleEvent{timeScaleMethod, {timeScale, duration, lerp, lerpSpeed, infinite}}); }

void QFFreezeFrameEvent::Trigger(float duration) { QFEventManager::TriggerEvent(QFFreezeFrameEvent{duration}); }

void QFFadeEvent::Trigger(float duration, float targetAlpha) { QFEventManager::TriggerEvent(QFFadeEvent{duration, targetAlpha}); }

void QFFadeInEvent::Trigger(float duration) { QFEventManager::TriggerEvent(QFFadeInEvent{duration}); }

void QFFadeOutEvent::Trigger(float duration) { QFEventManager::TriggerEvent(QFFadeOutEvent{duration}); }

void QFCharacterEvent::Trigger(Ref<Character> character, QFCharacterEventTypes eventType) { QFEventManager::TriggerEvent(QFCharacterEvent{character, eventType}); }

// Also filled by position: the three floats are current health, damage and previous health, and
// the compiler cannot tell them apart.
void QFDamageTakenEvent::Trigger(Ref<Character> affectedCharacter, Ref<SceneObject> instigator, float currentHealth, float damageCaused, float previousHealth) { QFEventManager::TriggerEvent(QFDamageTakenEvent{affectedCharacter, instigator, currentHealth, damageCaused, previousHealth}); }

void VantorEnginePointsEvent::Trigger(PointsMethods pointsMethod, int points) { QFEventManager::TriggerEvent(VantorEnginePointsEvent{pointsMethod, points}); }

void ControlsModeEvent::Trigger(bool status, MovementControls movementControl) { QFEventManager::TriggerEvent(ControlsModeEvent{status, movementControl}); }

}  // namespace kelbot
