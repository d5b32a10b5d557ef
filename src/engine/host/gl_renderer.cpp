/*
 * Plays a DrawList back through GL. Draw applies the atlas's changes to the textures, uploads the
 * vertices and indices of the whole frame at once, and then runs the commands in order, each
 * within its own clip. Mask commands count their depth in the stencil, and a capture sends drawing
 * to a separate picture that later commands can sample. The members `blending` and
 * `stencilIsClear` mirror GL's state to save calls, so whatever changes that state must keep them
 * true. A GL context must be current from construction to destruction.
 */
#include "engine/host/gl_renderer.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/render/material.hpp"

namespace engine {
namespace {

constexpr std::string_view kPlainShade = "vec4 Shade() { return Picture(uv) * tint; }";
// Discarded pixels leave the stencil as it was. The others count for the mask, and their zero
// colour and alpha leave the picture unchanged as long as blending is on.
constexpr std::string_view kCutOutShade = R"(
uniform float cutoff;
vec4 Shade() {
    if (Picture(uv).a < cutoff) discard;
    return vec4(0.0);
})";

/// Frames after which a picture of the whole screen for a full-screen pass is let go, if no pass wants it.
constexpr int kFramesToKeepCapture = 60;

// GL takes an offset into the bound buffer in the form of a pointer.
const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The levels it takes to halve the longer side down to one pixel, up to the atlas's limit: 256 by
// 64 asks for 9, from 256 down to 1.
int LevelsFor(int width, int height) {
    return std::min<int>(Atlas::kLevels, std::bit_width(static_cast<unsigned>(std::max(width, height))));
}

void SetClip(const PixelRect& clip) { glScissor(clip.x, clip.y, clip.width, clip.height); }

// Components that the uniform has no room for are dropped. An int or bool takes x cut to a whole
// number, so 2.7 gives 2.
void SetUniform(const GlProgram::Property& property, const Vector4& value) {
    switch (property.type) {
        case GL_FLOAT: glUniform1f(property.location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2f(property.location, value.x, value.y); break;
        case GL_FLOAT_VEC3: glUniform3f(property.location, value.x, value.y, value.z); break;
        case GL_FLOAT_VEC4: glUniform4f(property.location, value.x, value.y, value.z, value.w); break;
        default: glUniform1i(property.location, static_cast<GLint>(value.x)); break;
    }
}

}  // namespace

GlRenderer::GlRenderer() : plain("plain", kPlainShade), cutOut("cut-out", kCutOutShade) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array has to be bound first, because it records the index buffer and the
    // attribute layout set below. Each attribute also remembers the vertex buffer that is bound at
    // its call.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    constexpr GLsizei stride = sizeof(ScreenVertex);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(ScreenVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(ScreenVertex, u)));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, ByteOffset(offsetof(ScreenVertex, tint)));
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
}

GlRenderer::~GlRenderer() {
    glDeleteTextures(static_cast<GLsizei>(surfaces.size()), surfaces.data());
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GlRenderer::Draw(DrawList& list, GLuint framebuffer) {
    // Comes before the commands, which draw from these surfaces.
    for (const Atlas::Change& change : list.TextureAtlas().TakeChanges()) Apply(change);
    // BeginCapture sets the count back to 0, so the picture goes at the 61st draw after the one
    // that last captured.
    if (capture && ++framesSinceCapture > kFramesToKeepCapture) capture.reset();
    Upload(list);
    Bind(framebuffer);
    glViewport(0, 0, list.Width(), list.Height());
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Takes colours as already multiplied by their alpha: half-transparent red is (0.5, 0, 0,
    // 0.5), and over white it gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    blending = true;

    for (const DrawCommand& command : list.Commands()) {
        // The scissor limits clearing as well as triangles, so Clear and the clearing in
        // BeginCapture fill no more than this clip.
        SetClip(command.clip);
        switch (command.kind) {
            case DrawCommand::Kind::Clear:
                glClearColor(command.color.r, command.color.g, command.color.b, 1);
                glClear(GL_COLOR_BUFFER_BIT);
                break;
            case DrawCommand::Kind::BeginCapture: BeginCapture(list); break;
            case DrawCommand::Kind::EndCapture: Bind(framebuffer); break;
            case DrawCommand::Kind::Triangles:
            case DrawCommand::Kind::RaiseMask:
            case DrawCommand::Kind::LowerMask: DrawTriangles(list, command); break;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::Apply(const Atlas::Change& change) {
    // Has to precede taking the reference below, since growing the vector may move its elements.
    if (change.surface >= std::ssize(surfaces)) surfaces.resize(change.surface + 1);
    GLuint& texture = surfaces[change.surface];
    const PixelRect& area = change.area;
    // For Create the area gives the size of the surface, for Write only the part that is written.
    // A part of 4 by 4 has up to 3 levels, and `change.levels` must hold a bitmap for each.
    const int levels = LevelsFor(area.width, area.height);
    switch (change.kind) {
        case Atlas::Change::Kind::Create: {
            const GLint wrap = change.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            // Fixes the size and the number of levels for good; later writes can only replace
            // pixels.
            glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, area.width, area.height);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            break;
        }
        case Atlas::Change::Kind::Write:
            glBindTexture(GL_TEXTURE_2D, texture);
            for (int level = 0; level < levels; ++level) {
                const Bitmap& bitmap = change.levels[level];
                // The position halves with each level: an x of 64 becomes 32 and then 16. An odd
                // one is rounded down.
                glTexSubImage2D(GL_TEXTURE_2D, level, area.x >> level, area.y >> level, bitmap.width, bitmap.height,
                                GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
            }
            break;
        case Atlas::Change::Kind::Release:
            glDeleteTextures(1, &texture);
            // glDeleteTextures ignores 0, so the destructor can pass the whole list with released
            // surfaces in it.
            texture = 0;
            break;
    }
}

void GlRenderer::Upload(const DrawList& list) {
    // This brings the index buffer back with it, but not the binding of GL_ARRAY_BUFFER, which the
    // next line makes.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Replacing the whole storage spares GL from waiting for draws that still read the last
    // frame's data.
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
}

void GlRenderer::Bind(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // What the stencil of this framebuffer holds is not known, so the next command that needs it
    // clears it first. Mask levels raised before a capture begins or ends are therefore gone after
    // it.
    stencilIsClear = false;
}

void GlRenderer::BeginCapture(const DrawList& list) {
    // Kept from frame to frame, and made anew only when the list's size differs.
    if (!capture || !capture->HasSize(list.Width(), list.Height())) capture.emplace(list.Width(), list.Height());
    framesSinceCapture = 0;
    Bind(capture->Framebuffer());
    // Alpha 0 leaves the parts that nothing draws on transparent.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::DrawTriangles(const DrawList& list, const DrawCommand& command) {
    SetStencil(command);
    // Blending should be on exactly when the command does not cover, so equal values mean that a
    // switch is due. The first of several covering commands turns it off, and the others make no
    // call.
    if (command.covers == blending) {
        blending = !command.covers;
        if (blending) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
    }
    const bool isMask = command.kind != DrawCommand::Kind::Triangles;
    if (isMask) {
        cutOut.Use(list.Width(), list.Height());
        // `cutoff` is the only property, since GlProgram leaves out the uniforms of its own
        // stages. With a second uniform in kCutOutShade, front() might be the wrong one.
        glUniform1f(cutOut.Properties().front().location, command.cutoff);
    } else {
        UseStyle(list, list.Styles()[command.style]);
    }
    // Binds to unit 0, which `picture` samples and UseStyle leaves active. For the captured
    // picture a BeginCapture must have come before. The filter belongs to the texture, not to the
    // draw, so it is set each time.
    glBindTexture(GL_TEXTURE_2D,
                  command.surface == DrawCommand::kCapturedPicture ? capture->Picture() : surfaces[command.surface]);
    // Choosing a level costs software GL a third more for every pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, command.shrinks ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, command.indexCount, GL_UNSIGNED_INT,
                   ByteOffset(command.firstIndex * sizeof(std::uint32_t)));
}

void GlRenderer::SetStencil(const DrawCommand& command) {
    // Such triangles neither read nor change the stencil, so they do not make it be cleared.
    if (command.kind == DrawCommand::Kind::Triangles && command.maskLevel == DrawCommand::kUnmasked) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // Most frames have no mask, so the stencil is cleared only once one turns up.
    if (!stencilIsClear) {
        // With the scissor on, only the clip of this command would be cleared, and later masks
        // elsewhere would meet old values.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        stencilIsClear = true;
    }
    glEnable(GL_STENCIL_TEST);
    // Only pixels at exactly this level pass. RaiseMask at level 0 turns 0 into 1 where its shape
    // is, triangles at level 1 then show only there, and LowerMask at level 1 turns it back into
    // 0. A mask within that one is raised at level 1 and gives 2.
    glStencilFunc(GL_EQUAL, command.maskLevel, 0xff);
    const GLenum onPass = command.kind == DrawCommand::Kind::RaiseMask   ? GL_INCR
                          : command.kind == DrawCommand::Kind::LowerMask ? GL_DECR
                                                                         : GL_KEEP;
    glStencilOp(GL_KEEP, GL_KEEP, onPass);
}

void GlRenderer::UseStyle(const DrawList& list, const DrawStyle& style) {
    const GlProgram& program = ProgramFor(style.shader);
    program.Use(list.Width(), list.Height());
    const auto values = list.Values(style);
    GLint unit = 0;
    for (const GlProgram::Property& property : program.Properties()) {
        const bool isSampler = property.type == GL_SAMPLER_2D;
        // Name and sort must both match, so a number is never taken for a sampler of the same
        // name.
        const auto found = std::ranges::find_if(values, [&](const DrawValue& value) {
            return value.name == property.name && value.surface.has_value() == isSampler;
        });
        if (!isSampler) {
            // A uniform keeps its value in the program between draws. Skipping a missing one would
            // let the value of an earlier style show through.
            SetUniform(property, found != values.end() ? found->number : Vector4{});
            continue;
        }
        // Counting up first starts these at unit 1 and leaves unit 0 to `picture`.
        glUniform1i(property.location, ++unit);
        glActiveTexture(GL_TEXTURE0 + unit);
        // Without a value, 0 takes away the texture that an earlier draw left on this unit.
        glBindTexture(GL_TEXTURE_2D, found != values.end() ? surfaces[*found->surface] : 0);
        glActiveTexture(GL_TEXTURE0);
    }
}

const GlProgram& GlRenderer::ProgramFor(const Shader* shader) {
    if (!shader) return plain;
    // Programs are kept by name, so two shaders of one name share the program of the first.
    auto [entry, isNew] = programs.try_emplace(shader->Name());
    // The entry is there before compiling is tried. After a failure it stays null, so the error is
    // logged once, no later draw tries again, and the plain program stands in.
    if (isNew) {
        try {
            entry->second = std::make_unique<GlProgram>(shader->Name(), shader->Source());
        } catch (const Error& error) {
            Log::Error(error.what());
        }
    }
    return entry->second ? *entry->second : plain;
}

}  // namespace engine
