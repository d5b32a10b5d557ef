/*
 * Builds a GL program from a fixed vertex stage and a fragment stage made of the prelude and the
 * caller's text. The constructor compiles and links, throws if that fails, and then lists the
 * uniforms that the caller is to set. Use has to come before setting them, because glUniform calls
 * write to the program in use. A GL context must be current throughout.
 */
#include "engine/host/gl_program.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"

namespace engine {
namespace {

// Maps pixels to clip space: on a screen of 800 by 600, (0, 0) becomes (-1, -1) and (800, 600)
// becomes (1, 1). The text starts right after the bracket because `#version` has to come first.
constexpr std::string_view kVertexStage = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vertexTint;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias keeps a level in use until it is shown at half its size: sharper than blending two levels, and cheaper.
constexpr std::string_view kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform vec2 screenSize;
in vec2 uv;
in vec4 tint;
out vec4 shaded;
vec4 Picture(vec2 at) { return texture(picture, at, -0.5); }
vec4 Shade();
void main() { shaded = Shade(); }
#line 1
)";

/// Returns the compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    // The length goes along because a string_view need not end in a zero.
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[512] = "";
    if (!compiled) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view shade) : program(glCreateProgram()) {
    std::string complaint = Attach(program, GL_VERTEX_SHADER, kVertexStage);
    complaint += Attach(program, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude).append(shade));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that did not compile cannot link either, so this one test catches both. The
    // complaint of the stages is preferred to the linker's.
    if (!linked) {
        char log[512] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        // The destructor does not run for an object whose constructor throws.
        glDeleteProgram(program);
        if (complaint.empty()) complaint = log;
        std::ranges::replace(complaint, '\n', ' ');
        throw Error("the shader " + std::string(name) + " does not compile: " + complaint);
    }
    screenSize = glGetUniformLocation(program, "screenSize");
    FindProperties();
}

GlProgram::~GlProgram() { glDeleteProgram(program); }

void GlProgram::Use(int screenWidth, int screenHeight) const {
    glUseProgram(program);
    glUniform2f(screenSize, screenWidth, screenHeight);
}

void GlProgram::FindProperties() {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char text[128] = "";
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof text, nullptr, &elements, &type, text);
        const std::string name = text;
        // `picture` is never set, so it keeps the 0 that linking gives it and samples texture unit
        // 0.
        if (name != "picture" && name != "screenSize") {
            properties.push_back({name, glGetUniformLocation(program, text), type});
        }
    }
}

}  // namespace engine
