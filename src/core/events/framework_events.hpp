#pragma once

#include "core/events/qf_event_manager.hpp"

namespace kelbot {

class Character;

enum class VantorEngineEventTypes {
    LevelStart,
    LevelComplete,
    LevelEnd,
    Pause,
    UnPause,
    PlayerDeath,
    Respawn,
    StarPicked,
    GameOver,
    CharacterSwitch,
    CharacterSwap,
    SwitchPause,
};

/// The level's milestones, and requests to pause.
struct VantorEngineEvent {
    static void Trigger(VantorEngineEventTypes eventType);

    VantorEngineEventTypes EventType{};
};

/// A named event of the framework, such as "Save".
struct QFGameEvent {
    static void Trigger(std::string newName);

    std::string EventName;
};

enum class QFTimeScaleMethods { Set, For, Reset, Unfreeze };

/// One request for a time scale.
struct TimeScaleProperties {
    float TimeScale = 0;
    /// Unscaled seconds; ignored when `Infinite`.
    float Duration = 0;
    bool Lerp = false;
    float LerpSpeed = 0;
    bool Infinite = false;
};

/// Asks the `QFTimeManager` to change the time scale.
struct QFTimeScaleEvent {
    static void Trigger(QFTimeScaleMethods timeScaleMethod, float timeScale, float duration, bool lerp, float lerpSpeed,
                        bool infinite);

    QFTimeScaleMethods TimeScaleMethod{};
    TimeScaleProperties TimeScaleProperty;
};

/// Asks the `QFTimeManager` to stop time for a moment.
struct QFFreezeFrameEvent {
    static void Trigger(float duration);

    float FreezeDuration = 0;
};

/// Fades the `QFFader` to an alpha; -1 stands for its active one.
struct QFFadeEvent {
    static void Trigger(float duration, float targetAlpha);

    float Duration = 0;
    float TargetAlpha = 0;
};

/// Fades the `QFFader` in, which covers the screen.
struct QFFadeInEvent {
    static void Trigger(float duration);

    float Duration = 0;
};

/// Fades the `QFFader` out, which uncovers the screen.
struct QFFadeOutEvent {
    static void Trigger(float duration);

    float Duration = 0;
};

enum class QFCharacterEventTypes { ButtonActivation, Jump };

/// A character did something.
struct QFCharacterEvent {
    static void Trigger(Ref<Character> character, QFCharacterEventTypes eventType);

    Ref<Character> TargetCharacter;
    QFCharacterEventTypes EventType{};
};

struct QFDamageTakenEvent {
    static void Trigger(Ref<Character> affectedCharacter, Ref<SceneObject> instigator, float currentHealth,
                        float damageCaused, float previousHealth);

    Ref<Character> AffectedCharacter;
    Ref<SceneObject> Instigator;
    float CurrentHealth = 0;
    float DamageCaused = 0;
    float PreviousHealth = 0;
};

enum class PointsMethods { Add, Set };

/// Changes the game manager's points.
struct VantorEnginePointsEvent {
    static void Trigger(PointsMethods pointsMethod, int points);

    PointsMethods PointsMethod{};
    int Points = 0;
};

enum class MovementControls { Joystick, Arrows };

/// Whether the on-screen controls are in use, and which kind moves the hero.
struct ControlsModeEvent {
    static void Trigger(bool status, MovementControls movementControl);

    bool Status = false;
    MovementControls MovementControl{};
};

}  // namespace kelbot
