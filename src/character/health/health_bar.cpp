/*
 * Shows a value as the x scale of a fill: 5 between 0 and 10 gives 0.5. HealthBar passes its
 * values on and then shows or hides the bar's object.
 */
#include "character/health/health_bar.hpp"

namespace kelbot {

ENGINE_TYPE(QFProgressBar, Component) { type.FIELD(PlayerID).FIELD(fill); }
ENGINE_TYPE(HealthBar, Component) { type.FIELD(bar); }

void QFProgressBar::UpdateBar(float current, float min, float max) {
    if (!fill) return;
    Vector3 scale = fill->LocalScale();
    scale.x = Math::InverseLerp(min, max, current);
    fill->SetLocalScale(scale);
}

void HealthBar::UpdateBar(float current, float min, float max, bool show) {
    if (!bar) return;
    bar->UpdateBar(current, min, max);
    bar->GetObject().SetActive(show);
}

}  // namespace kelbot
