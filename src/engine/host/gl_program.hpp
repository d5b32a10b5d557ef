#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A linked shader program: the one vertex stage, and a fragment stage built round a `vec4 Shade()` function.
class GlProgram {
public:
    /// A uniform that the shader's own text declares.
    struct Property {
        std::string name;
        GLint location;
        GLenum type;
    };

    /// Throws with the compiler's message when `shade` is faulty.
    GlProgram(std::string_view name, std::string_view shade);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use(int screenWidth, int screenHeight) const;
    const std::vector<Property>& Properties() const { return properties; }

private:
    void FindProperties();

    GLuint program = 0;
    GLint screenSize = -1;
    std::vector<Property> properties;
};

}  // namespace engine
