/*
 * Owns GL programs and textures, and deletes them with their objects, so the context must still be
 * current then. A program compiles both stages and links them at once. An image reserves its
 * storage at once, and gets its mipmaps and framebuffer only when they are asked for. The calls
 * leave their texture, unit or framebuffer bound, so code that relies on a binding must set it
 * again after them.
 */
#include "engine/render/gl/objects.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace jovra::gl {
namespace {

using InfoLog = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view source, std::string_view defines) {
    // GLSL wants `#version` before everything else, so the defines can only follow it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // This only marks an attached shader: it lives on until the program lets go of it.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, vertexSource, defines);
    Attach(id_, GL_FRAGMENT_SHADER, fragmentSource, defines);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog log{};
    glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not link: {}", log.data()));
}

Program::~Program() {
    glDeleteProgram(id_);
}

Image::Image(glm::ivec2 size) : size_(size) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The null pointer reserves storage with undefined contents, to be uploaded or drawn before it
    // is sampled.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Image::~Image() {
    // An image never drawn into still has framebuffer 0, which this call ignores.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void Image::Upload(glm::ivec2 at, glm::ivec2 size, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Writes level 0 only, from rows packed without gaps. Smaller levels keep the old picture
    // until they are built again.
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Each level averages blocks of 2 x 2 of the one above, on the processor: a software driver compiles code of its own
// at its first glGenerateMipmap, which stalls that frame far longer than the averaging takes.
void Image::BuildMipmaps(const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    const auto* first = static_cast<const std::uint8_t*>(pixels);
    std::vector<std::uint8_t> above(first, first + std::size_t{4} * size_.x * size_.y), level;
    glm::ivec2 size = size_;
    // A mipmap filter needs the whole chain down to 1 x 1: a picture of 64 x 16 goes through 32 x
    // 8, 16 x 4, 8 x 2, 4 x 1 and 2 x 1.
    for (int depth = 1; size != glm::ivec2(1); ++depth) {
        const glm::ivec2 next = glm::max(size / 2, 1);
        level.resize(std::size_t{4} * next.x * next.y);
        // The clamp matters once a side is down to 1, where the second row or column is the first
        // again. Of an odd side, such as 5 halved to 2, the last texel is left out.
        const auto at = [&](int x, int y, int channel) {
            return above[4 * (std::size_t{1} * std::min(y, size.y - 1) * size.x + std::min(x, size.x - 1)) + channel];
        };
        for (int y = 0; y < next.y; ++y)
            for (int x = 0; x < next.x; ++x)
                for (int channel = 0; channel < 4; ++channel) {
                    const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                    at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                    // Adding 2 rounds to the nearest: a sum of 2 gives 1, not 0.
                    level[4 * (std::size_t{1} * y * next.x + x) + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, next.x, next.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        // The level just made is the source of the next, and the old buffer is written over.
        std::swap(above, level);
        size = next;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Image::Repeat() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void Image::SampleOn(int unit) const {
    // The unit stays active, so a later Upload binds its own texture there.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
}

void Image::DrawInto() {
    const bool firstUse = framebuffer_ == 0;
    if (firstUse) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The framebuffer remembers its attachment, so once is enough, but it must be bound first. The
    // viewport belongs to the context and is set each time.
    if (firstUse) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glViewport(0, 0, size_.x, size_.y);
}

// `size` counts only for the window, as an image knows its own.
void DrawInto(Image* image, glm::ivec2 size) {
    if (image) return image->DrawInto();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

} // namespace jovra::gl
