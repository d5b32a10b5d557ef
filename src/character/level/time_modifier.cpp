/*
 * A character's touch requests the time change, creates the effect and hides the pick-up, while a
 * routine waits for the change to end. The object stays active until then.
 */
#include "character/level/time_modifier.hpp"

#include "character/actor/character.hpp"
#include "character/level/gui_manager.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace kelbot {

namespace {

void ShowTimeSplash(bool shown) {
    if (GUIManager::HasInstance()) GUIManager::Instance()->SetTimeSplash(shown);
}

}  // namespace

ENGINE_TYPE(TimeModifier, Component) { type.FIELD(Effect).FIELD(TimeSpeed).FIELD(Duration); }

void TimeModifier::OnTriggerEnter(Collider2D& other) {
    if (!other.GetComponent<Character>()) return;
    Start(ChangeTime());
    if (Effect) Instantiate(*Effect, GetTransform().Position(), GetTransform().Rotation());
    // With its circle collider off, the pick-up cannot be touched again during the wait.
    ShowPickUp(false);
}

Routine TimeModifier::ChangeTime() {
    QFTimeScaleEvent::Trigger(QFTimeScaleMethods::For, TimeSpeed, Duration, false, 0, false);
    ShowTimeSplash(true);
    // The wait runs in scaled time: 2 real seconds at speed 0.5 are 1 scaled second.
    co_await Seconds(Duration * TimeSpeed);
    ShowTimeSplash(false);
    // Restored before switching off, so the pick-up is complete if the object is activated again.
    ShowPickUp(true);
    GetObject().SetActive(false);
}

void TimeModifier::ShowPickUp(bool shown) {
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(shown);
    if (auto* circle = GetComponent<CircleCollider2D>()) circle->SetEnabled(shown);
}

}  // namespace kelbot
