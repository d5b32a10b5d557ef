/*
 * Shows, hides and fills in the parts of a level's interface, skipping any that is not assigned.
 * The level name and the controls mode arrive as events, heard while the component is enabled, and
 * the rest are direct calls on the singleton. The opacities read at creation are used again
 * whenever the touch controls are shown.
 */
#include "character/level/gui_manager.hpp"

#include "character/health/health_bar.hpp"
#include "character/level/game_manager.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/pointer_events.hpp"

namespace kelbot {

namespace {

void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The opacity is written on showing only, so a hidden group keeps the one it had.
void ShowGroup(CanvasGroup* group, bool shown, float alpha) {
    if (!group) return;
    group->GetObject().SetActive(shown);
    if (shown) group->alpha = alpha;
}

}  // namespace

void LevelNameEvent::Trigger(std::string levelName) {
    QFEventManager::TriggerEvent(LevelNameEvent{std::move(levelName)});
}

ENGINE_TYPE(GUIManager, Component) {
    type.FIELD(HUD).FIELD(HealthBars).FIELD(PauseScreen).FIELD(TimeSplash).FIELD(Buttons).FIELD(Arrows).FIELD(Joystick);
    type.FIELD(PointsText).FIELD(LevelText).FIELD(DebugDustCountText).FIELD(time).FIELD(howToControl);
    type.FIELD(gameOverUI).FIELD(PointsPattern);
}

// The authored opacities have to be read before the first SetMobileControlsActive, which writes
// them back.
void GUIManager::OnCreate() {
    Singleton::OnCreate();
    if (Joystick) _initialJoystickAlpha = Joystick->alpha;
    if (Buttons) _initialButtonsAlpha = Buttons->alpha;
}

void GUIManager::OnEnable() {
    QFEventManager::AddListener<LevelNameEvent>(this);
    QFEventManager::AddListener<ControlsModeEvent>(this);
}

void GUIManager::OnDisable() {
    QFEventManager::RemoveListener<LevelNameEvent>(this);
    QFEventManager::RemoveListener<ControlsModeEvent>(this);
}

void GUIManager::SetHUDActive(bool active) { Show(HUD, active); }
void GUIManager::SetTimeSplash(bool shown) { Show(TimeSplash, shown); }

// Navigation events follow the pause, so the end of a pause must come through here too, or they
// stay on.
void GUIManager::SetPause(bool paused) {
    Show(PauseScreen, paused);
    PointerEvents::SetSendsNavigationEvents(paused);
}

// At most one of joystick and arrows is requested: active with Arrows shows the buttons and arrows
// and hides the joystick. The arrows take the joystick's opacity.
void GUIManager::SetMobileControlsActive(bool active, MovementControls movementControl) {
    ShowGroup(Buttons, active, _initialButtonsAlpha);
    ShowGroup(Joystick, active && movementControl == MovementControls::Joystick, _initialJoystickAlpha);
    ShowGroup(Arrows, active && movementControl == MovementControls::Arrows, _initialJoystickAlpha);
}

// Reads the total from the game manager, so call it after the points have changed.
void GUIManager::RefreshPoints() {
    if (PointsText) PointsText->text = ToText(GameManager::Instance()->Points(), PointsPattern);
}

// Updates all bars with this player's ID, so one player may have several; an unknown ID changes
// nothing.
void GUIManager::UpdateHealthBar(float current, float min, float max, const std::string& playerID) {
    for (QFProgressBar* bar : HealthBars) {
        if (bar && bar->PlayerID == playerID) bar->UpdateBar(current, min, max);
    }
}

void GUIManager::SetLevelName(const std::string& name) {
    if (LevelText) LevelText->text = name;
}

}  // namespace kelbot
