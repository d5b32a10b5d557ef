/*
 * Points the canvas beside each KelbotUICanvas at the shared UI camera when that component starts.
 */
#include "core/camera/kelbot_ui_camera.hpp"

#include "engine/render/camera.hpp"
#include "engine/widgets/canvas.hpp"

namespace kelbot {

ENGINE_TYPE(KelbotUICamera, Component) { type.FIELD(m_camera); }
ENGINE_SUBTYPE(KelbotUICanvas);

void KelbotUICanvas::OnStart() { RequireComponent<Canvas>().SetWorldCamera(KelbotUICamera::Instance()->GetUICamera()); }

}  // namespace kelbot
