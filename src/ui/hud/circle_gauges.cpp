/*
 * Draws progress as circle masks through ShowProgress, which stores the value and then rebuilds
 * the mask. The setters of AbilityGaugeUI and DodazMarkersUI compare with the stored value first,
 * so a repeated value costs no rebuild. DavozUI routes skill messages to three gauges by colour.
 * DodazMarkersUI makes its slots anew when it starts or its maximum changes, and otherwise only
 * repaints them.
 */
#include "ui/hud/circle_gauges.hpp"

#include "engine/widgets/image.hpp"
#include "ui/kit/dynamic_mask.hpp"

namespace kelbot {
namespace {

/// The authoring marks "hide in the hierarchy" and "do not save".
constexpr int hiddenAndUnsaved = 1 | 52;

void ShowProgress(DynamicCircleMask& mask, float progress) {
    mask.progress = progress;
    mask.RebuildMask();
}

}  // namespace

ENGINE_TYPE(AbilityGaugeUI, Component) { type.FIELD(circleMask).FIELD(_progress); }

void AbilityGaugeUI::SetProgress(float value) {
    // The exchange stores the new value and returns the old one, so the test compares old with
    // new.
    if (std::exchange(_progress, value) != value) ShowProgress(*circleMask, _progress);
}

// Draws the stored value even though it has not changed, which SetProgress would skip.
void AbilityGaugeUI::OnEnable() { ShowProgress(*circleMask, _progress); }

ENGINE_TYPE(DavozUI, Component) { type.FIELD(abilityRedGaugeUI).FIELD(abilityGreenGaugeUI).FIELD(abilityBlueGaugeUI); }

void DavozUI::OnEvent(DavozSkillProgressEventMessage message) {
    using enum DavozSkillProgressEventMessage::EventType;
    switch (message.eventType) {
        case RedStockChanged: return abilityRedGaugeUI->SetProgress(message.progress);
        case GreenStockChanged: return abilityGreenGaugeUI->SetProgress(message.progress);
        case BlueStockChanged: return abilityBlueGaugeUI->SetProgress(message.progress);
    }
    throw ArgumentError("eventType", "this can not be happen!");
}

ENGINE_TYPE(DodazMarkerUnitUI, Component) {
    type.FIELD(dynamicCircleMask).FIELD(circleImage).FIELD(fullColor).FIELD(progressColor);
}

void DodazMarkerUnitUI::SetFull() {
    ShowProgress(*dynamicCircleMask, 1);
    circleImage->color = fullColor;
}

void DodazMarkerUnitUI::SetProgress(float progress) {
    ShowProgress(*dynamicCircleMask, progress);
    circleImage->color = progressColor;
}

// Leaves the circle's colour as the last call set it.
void DodazMarkerUnitUI::SetEmpty() { ShowProgress(*dynamicCircleMask, 0); }

void DodazMarkerUnitUI::Reflesh() { dynamicCircleMask->RebuildMask(); }

ENGINE_TYPE(DodazMarkersUI, Component) {
    type.FIELD(unitTemplate).FIELD(instances).FIELD(offset).FIELD(spacing).FIELD(_max).FIELD(_current).FIELD(_progress);
}

void DodazMarkersUI::SetMax(int value) {
    if (std::exchange(_max, value) != value) RefleshAll();
}

void DodazMarkersUI::SetCurrent(int value) {
    if (std::exchange(_current, value) != value) RefreshLooks();
}

void DodazMarkersUI::SetProgress(float value) {
    if (std::exchange(_progress, value) != value) RefreshLooks();
}

void DodazMarkersUI::RefleshAll() {
    RebuildSlots();
    RefreshLooks();
}

void DodazMarkersUI::RebuildSlots() {
    // With no template the present slots stay, rather than being destroyed with nothing to replace
    // them.
    if (!unitTemplate) return;
    for (DodazMarkerUnitUI* slot : std::exchange(instances, {})) {
        if (slot) Destroy(slot->GetObject());
    }
    for (int i = 0; i < _max; ++i) {
        SceneObject& slot = Instantiate(*unitTemplate, &GetObject());
        // With a spacing of (40, 0), slot 2 sits at the offset plus (80, 0).
        slot.GetTransform().SetLocalPosition(offset + spacing * static_cast<float>(i));
        slot.SetActive(true);
        slot.SetName("MarkerUnit (" + std::to_string(i) + ")");
        slot.hideFlags = hiddenAndUnsaved;
        instances.push_back(&slot.RequireComponent<DodazMarkerUnitUI>());
    }
}

void DodazMarkersUI::RefreshLooks() {
    // The list can be shorter than the maximum, for instance when there was no template.
    for (int i = 0; i < _max && i < std::ssize(instances); ++i) {
        DodazMarkerUnitUI* slot = instances[i];
        if (!slot) continue;
        // With a maximum of 5, 3 current and a progress of 0.5, slots 0 to 2 are full, slot 3 is
        // half full and slot 4 is empty. With 5 current, no slot is left to charge.
        if (i < _current) {
            slot->SetFull();
        } else if (i == _current) {
            slot->SetProgress(_progress);
        } else {
            slot->SetEmpty();
        }
        slot->Reflesh();
    }
}

ENGINE_TYPE(TimerUI, Component) { type.FIELD(timerMask); }

// Repeat leaves the fraction of the second: at 12.25 seconds the mask gets 0.75.
void TimerUI::OnFrame() { ShowProgress(*timerMask, 1 - Math::Repeat(Time::RealSinceStart(), 1)); }

}  // namespace kelbot
