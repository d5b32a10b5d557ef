/*
 * Hands each new press to the first idle marker in a fixed pool, where an inactive object means
 * idle.
 */
#include "ui/hud/tap_manager.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "stage/effects/tap_marker_effect.hpp"

namespace kelbot {

ENGINE_TYPE(TapManager, Component) { type.FIELD(m_canvas).FIELD(m_camera).FIELD(m_tapList); }

void TapManager::OnStart() {
    for (const Ref<TapMarkerEffect>& marker : m_tapList) marker->GetObject().SetActive(false);
}

void TapManager::OnFrame() {
    if (!Input::PrimaryPointerDown()) return;
    for (const Ref<TapMarkerEffect>& marker : m_tapList) {
        if (marker->GetObject().ActiveSelf()) continue;
        // Returning here limits a press to one marker; when all are active the loop runs out and
        // the press is dropped.
        return marker->OnTap(RectTransform::Of(m_canvas->GetObject()).ScreenToLocal(Input::PointerPosition()));
    }
}

}  // namespace kelbot
