#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/gl_program.hpp"
#include "engine/host/gl_target.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

/// Turns a draw list into GL calls. It mirrors that list's atlas, so it serves one list for life.
/// A GL context must be current for as long as it exists.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Framebuffer 0 is the window.
    void Draw(DrawList& list, GLuint framebuffer);

private:
    void Apply(const Atlas::Change& change);
    void Upload(const DrawList& list);
    void Bind(GLuint framebuffer);
    void BeginCapture(const DrawList& list);
    void DrawTriangles(const DrawList& list, const DrawCommand& command);
    void SetStencil(const DrawCommand& command);
    void UseStyle(const DrawList& list, const DrawStyle& style);
    const GlProgram& ProgramFor(const Shader* shader);

    GlProgram plain;
    GlProgram cutOut;
    /// By shader name; null where the shader did not compile.
    std::map<std::string, std::unique_ptr<GlProgram>, std::less<>> programs;
    std::vector<GLuint> surfaces;
    std::optional<GlTarget> capture;
    int framesSinceCapture = 0;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    bool stencilIsClear = false;
    bool blending = true;
};

}  // namespace engine
