/*
 * Adds one white quad with the main texture, under whatever transform the list holds.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/render/draw_list.hpp"

namespace engine {

ENGINE_TYPE(MeshRenderer, Renderer) { type.FIELD(quad); }

void MeshRenderer::Draw(DrawList& list, const Camera&) { list.AddQuad(MainTexture(), quad, Color::White); }

}  // namespace engine
