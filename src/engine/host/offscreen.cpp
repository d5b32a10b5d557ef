/*
 * Draws a list through GL into a texture and copies the pixels back to memory. `Draw` has to come
 * before `Read`, which binds nothing itself and reads whichever framebuffer is bound.
 */
#include "engine/host/offscreen.hpp"

#include "engine/host/gl_renderer.hpp"
#include "engine/host/window.hpp"
#include "engine/render/render_scene.hpp"

namespace engine {
namespace {

/// One context serves the whole process and is never closed: opening it is slow, and an unloaded driver leaks.
const Window& SharedContext() {
    static const Window* const window = new Window(Window::Kind::Offscreen, "", 16, 16);
    return *window;
}

}  // namespace

// Members are built in this order, so the context is there before the renderer makes GL objects.
struct Offscreen::Device {
    const Window& context = SharedContext();
    GlRenderer renderer;
    std::optional<GlTarget> target;
    DrawList list;
};

Offscreen::Offscreen() : device(std::make_unique<Device>()) {}

Offscreen::~Offscreen() = default;

Bitmap Offscreen::Shot() {
    RenderScene::Current().Draw(List());
    Draw();
    return Read();
}

DrawList& Offscreen::List() { return device->list; }

void Offscreen::Draw() {
    const int width = device->list.Width(), height = device->list.Height();
    // The target is kept between draws and rebuilt only when the list changes size.
    if (!device->target || !device->target->HasSize(width, height)) device->target.emplace(width, height);
    device->renderer.Draw(device->list, device->target->Framebuffer());
}

Bitmap Offscreen::Read() const {
    Bitmap bitmap(device->list.Width(), device->list.Height());
    // GL gives the bottom row first.
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace engine
