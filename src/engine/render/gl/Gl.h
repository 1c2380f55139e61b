#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

/// Owners of GL objects, for the engine's own source files. They are made only between Graphics::Start and
/// Graphics::Shutdown, but may be destroyed at any time: what outlives its context lets go of nothing.
namespace Engine::Gl {

/// The name of one GL object.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    GLuint Id() const { return _id; }
    /// Whether the context that it was made in has ended.
    bool IsLost() const;

protected:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    Object(Generate generate, Delete destroy);
    ~Object();

private:
    GLuint _id = 0;
    Delete _delete;
    uint32_t _context;
};

class Buffer : public Object {
public:
    /// GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER.
    explicit Buffer(GLenum target) : Object(glGenBuffers, glDeleteBuffers), _target(target) {}

    void Bind() const { glBindBuffer(_target, Id()); }
    /// Binds it and replaces its contents.
    template <class Items>
    void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) const {
        const std::span view(items);
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(view.size_bytes()), view.data(), usage);
    }

private:
    GLenum _target;
};

class VertexArray : public Object {
public:
    VertexArray() : Object(glGenVertexArrays, glDeleteVertexArrays) {}
    void Bind() const { glBindVertexArray(Id()); }
};

class Texture : public Object {
public:
    Texture() : Object(glGenTextures, glDeleteTextures) {}
    /// Also makes that unit the active one.
    void Bind(int unit = 0) const;
};

class Renderbuffer : public Object {
public:
    Renderbuffer(GLenum format, int width, int height, int samples);
};

class Framebuffer : public Object {
public:
    Framebuffer() : Object(glGenFramebuffers, glDeleteFramebuffers) {}
    /// Drawing into it begins a pass.
    void Bind(GLenum target = GL_FRAMEBUFFER) const;
};

inline void SetUniform(GLint location, int value) {
    glUniform1i(location, value);
}
inline void SetUniform(GLint location, float value) {
    glUniform1f(location, value);
}
inline void SetUniform(GLint location, Vec2 value) {
    glUniform2fv(location, 1, &value.x);
}
inline void SetUniform(GLint location, Vec3 value) {
    glUniform3fv(location, 1, &value.x);
}
inline void SetUniform(GLint location, Vec4 value) {
    glUniform4fv(location, 1, &value.x);
}
inline void SetUniform(GLint location, const Mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

class Program : public Object {
public:
    /// The sources come without a version line and default to high precision. `defines` goes before both.
    /// Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const { glUseProgram(Id()); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(Id(), name); }
    /// It must be in use.
    template <class Value>
    void Set(const char* name, const Value& value) const {
        SetUniform(Uniform(name), value);
    }
};

/// Feeds an attribute from the bound array buffer. Integer types arrive scaled to 0..1.
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset, GLuint divisor = 0);

/// Whether the context offers an extension of that name.
bool HasExtension(std::string_view name);

/// Fills the bound framebuffer with an opaque colour.
void ClearColor(Vec3 color);
/// Sets the filter and the wrapping of the bound texture.
void SetSampling(GLint minifyFilter, GLint wrap);
/// GL counts rows from the bottom, and pictures from the top. The pixels are RGBA.
void FlipRows(std::span<uint8_t> pixels, int width);

inline void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

/// The triangles of the corners lower left, lower right, upper left and upper right.
inline constexpr std::array<uint16_t, 6> QUAD_INDICES{0, 2, 1, 1, 2, 3};

/// Draws from the bound vertex array, and counts towards Graphics::Stats. `indexType` is GL_UNSIGNED_SHORT or _INT.
/// A software renderer is flushed within a pass of many triangles.
void DrawTriangles(GLenum indexType, size_t firstIndex, size_t indexCount, size_t instances = 1);

struct Tally {
    int drawCalls = 0;
    int triangles = 0;
};

/// What has been drawn since the last call.
Tally TakeTally();
/// Marks every object made so far as lost.
void EndContext();

}  // namespace Engine::Gl
