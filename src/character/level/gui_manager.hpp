/*
 * Declares the singleton through which a level's interface is reached, and the event that names a
 * level. Both event handlers pass their data to the same virtual setters that direct callers use,
 * so overriding a setter covers both routes. Starting writes the points once, and later changes
 * need another refresh.
 */
#pragma once

#include "core/events/framework_events.hpp"
#include "core/singleton/singleton.hpp"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace kelbot {

class QFProgressBar;

/// Asks the interface to show a level's name.
struct LevelNameEvent {
    static void Trigger(std::string levelName);

    std::string LevelName;
};

/// The parts of a level's interface that characters and managers reach. Every one of them is optional.
class GUIManager : public Singleton<GUIManager>,
                   public QFEventListener<LevelNameEvent>,
                   public QFEventListener<ControlsModeEvent> {
public:
    static void Describe(Type<GUIManager>& type);

    virtual void SetHUDActive(bool active);
    // There is no separate avatar part: this switches the whole HUD.
    virtual void SetAvatarActive(bool active) { SetHUDActive(active); }
    // A default argument comes from the static type of the call, so an override should repeat the
    // same default.
    virtual void SetMobileControlsActive(bool active, MovementControls movementControl = MovementControls::Joystick);
    virtual void SetPause(bool paused);
    virtual void SetTimeSplash(bool shown);
    virtual void RefreshPoints();
    virtual void UpdateHealthBar(float current, float min, float max, const std::string& playerID);
    virtual void SetLevelName(const std::string& name);

    void OnQFEvent(LevelNameEvent event) override { SetLevelName(event.LevelName); }
    void OnQFEvent(ControlsModeEvent event) override { SetMobileControlsActive(event.Status, event.MovementControl); }

    Ref<SceneObject> HUD;
    std::vector<Ref<QFProgressBar>> HealthBars;
    Ref<SceneObject> PauseScreen;
    Ref<SceneObject> TimeSplash;
    Ref<CanvasGroup> Buttons;
    Ref<CanvasGroup> Arrows;
    Ref<CanvasGroup> Joystick;
    Ref<Label> PointsText;
    Ref<Label> LevelText;
    Ref<Label> DebugDustCountText;
    Ref<Label> time;
    Ref<SceneObject> howToControl;
    /// The object of the game-over screen.
    Ref<SceneObject> gameOverUI;
    std::string PointsPattern = "000000";

protected:
    void OnCreate() override;
    // The points outlast a level, so the text may have to start at a total other than zero.
    void OnStart() override { RefreshPoints(); }
    void OnEnable() override;
    void OnDisable() override;

    // Used for the arrows as well. Without a joystick it stays 1, and the arrows then show at full
    // opacity.
    float _initialJoystickAlpha = 1;
    float _initialButtonsAlpha = 1;
};

}  // namespace kelbot
