#pragma once

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include <string_view>

namespace jovra::gl {

/// A linked shader program. Throws std::runtime_error with the driver's log when it does not compile.
class Program {
public:
    /// `defines` is put before both sources, so that one text can give several programs.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

/// An RGBA8 picture on the GPU, with premultiplied alpha. It can be sampled, and drawn into.
class Image {
public:
    explicit Image(glm::ivec2 size);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    glm::ivec2 Size() const { return size_; }

    void Upload(glm::ivec2 at, glm::ivec2 size, const void* pixels);
    /// Keeps the picture calm when it is drawn far smaller than it is, from `pixels`, the whole picture as uploaded.
    /// Call again after each upload.
    void BuildMipmaps(const void* pixels);
    void Repeat();

    void SampleOn(int unit) const;
    /// Makes the whole picture the target of what is drawn next.
    void DrawInto();

private:
    glm::ivec2 size_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

/// Makes `image`, or the window when it is null, the target of what is drawn next.
void DrawInto(Image* image, glm::ivec2 size);

} // namespace jovra::gl
