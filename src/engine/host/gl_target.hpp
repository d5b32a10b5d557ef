#pragma once

#include <GLES3/gl3.h>

namespace engine {

/// An off-screen picture with a stencil buffer, to draw into and then read or sample.
class GlTarget {
public:
    GlTarget(int width, int height);
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    bool HasSize(int otherWidth, int otherHeight) const { return width == otherWidth && height == otherHeight; }
    GLuint Framebuffer() const { return framebuffer; }
    GLuint Picture() const { return picture; }

private:
    int width;
    int height;
    GLuint framebuffer = 0;
    GLuint picture = 0;
    GLuint stencil = 0;
};

}  // namespace engine
