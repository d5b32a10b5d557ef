#pragma once

#include "util/prelude.hpp"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace kelbot {

class TapMarkerEffect;

/// Shows a ripple wherever the screen is touched, as long as one of its markers is free.
class TapManager : public Component {
public:
    static void Describe(Type<TapManager>& type);

    /// The markers' parent has this canvas's rectangle.
    Ref<Canvas> m_canvas;
    /// Stored, but without effect.
    Ref<Camera> m_camera;
    std::vector<Ref<TapMarkerEffect>> m_tapList;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kelbot
