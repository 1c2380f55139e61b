/*
 * Wraps raw GL calls in objects that own their names, and counts what is drawn. Objects are
 * stamped with the number of the context they were made in; once EndContext moves that number on,
 * their destructors no longer touch GL. Draws made through DrawTriangles feed both the tally that
 * TakeTally empties and the count towards the next flush, which binding a framebuffer for drawing
 * restarts. These counters are plain globals without a lock, so the calls belong on the thread
 * that holds the context.
 */
#include "engine/render/gl/Gl.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Gl {
namespace {

constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
constexpr size_t MAX_MESSAGE_LENGTH = 2048;

uint32_t s_context = 0;
Tally s_tally;

/// A software renderer sorts the triangles of a pass into the tiles of the screen on this thread, and fills the tiles
/// on its own threads once it is flushed. A flush after each run of this many lets them fill what is sorted while the
/// rest is: a fifth off the frames of the largest boss level's jump-in. A tiling GPU would instead store and reload
/// every tile.
constexpr int TRIANGLES_BETWEEN_FLUSHES = 10000;
int s_trianglesSinceFlush = 0;

// The answer is kept per context. The exchange stores the current number and yields the previous
// one, so the driver is asked once after each EndContext; UINT32_MAX differs from the initial 0,
// which makes the first call ask too.
bool IsDrawnOnTheCpu() {
    static uint32_t knownContext = UINT32_MAX;
    static bool isOnTheCpu = false;
    if (std::exchange(knownContext, s_context) != s_context) {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string_view name = renderer != nullptr ? renderer : "";
        isOnTheCpu = name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
    }
    return isOnTheCpu;
}

// With a buffer bound, GL takes a byte offset into it through a parameter typed as a pointer.
const void* AsOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // GLSL wants its version line before all else, hence the preamble first. The newline keeps a
    // last define from running into the body.
    const std::string source = std::string(PREAMBLE).append(defines).append("\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as it is attached.

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_TRUE) return;
    // Zeroed, so that it reads as an empty string if GL writes no log.
    std::array<char, MAX_MESSAGE_LENGTH> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // When this leaves the constructor of Program, its Object base is already complete, so that
    // destructor still deletes the program.
    throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

}  // namespace

Object::Object(Generate generate, Delete destroy) : _delete(destroy), _context(s_context) {
    generate(1, &_id);
}

Object::~Object() {
    // A new context hands out the same numbers again. Deleting name 3 from an ended context could
    // destroy an unrelated object that is now called 3.
    if (!IsLost()) _delete(1, &_id);
}

bool Object::IsLost() const {
    return _context != s_context;
}

bool HasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
        if (extension != nullptr && name == extension) return true;
    }
    return false;
}

void Framebuffer::Bind(GLenum target) const {
    glBindFramebuffer(target, Id());
    // GL_FRAMEBUFFER binds for drawing as well as reading, so it restarts the count too; a bind
    // for reading alone leaves the pass running.
    if (target != GL_READ_FRAMEBUFFER) s_trianglesSinceFlush = 0;
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

Renderbuffer::Renderbuffer(GLenum format, int width, int height, int samples)
    : Object(glGenRenderbuffers, glDeleteRenderbuffers) {
    glBindRenderbuffer(GL_RENDERBUFFER, Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
}

// The two lambdas give glCreateProgram and glDeleteProgram the count-and-array form that Object
// expects.
Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : Object([](GLsizei, GLuint* id) { *id = glCreateProgram(); },
             [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }) {
    AttachShader(Id(), GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(Id(), GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(Id());

    GLint isLinked = GL_FALSE;
    glGetProgramiv(Id(), GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_TRUE) return;
    std::array<char, MAX_MESSAGE_LENGTH> message{};
    glGetProgramInfoLog(Id(), message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("a shader does not link: ") + message.data());
}

// The bound vertex array records the pointer together with the array buffer bound at this moment,
// so both must be bound beforehand. All types but GL_FLOAT are normalised: an unsigned byte of 255
// arrives as 1.0. A divisor of 0 steps per vertex, 1 per instance.
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE,
                          static_cast<GLsizei>(stride), AsOffset(offset));
    glVertexAttribDivisor(location, divisor);
}

// The scissor box and colour mask in force limit what is filled.
void ClearColor(Vec3 color) {
    glClearColor(color.x, color.y, color.z, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetSampling(GLint minifyFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void FlipRows(std::span<uint8_t> pixels, int width) {
    // Whole rows move through a spare one, many times faster than swapping byte by byte.
    const auto rowBytes = static_cast<size_t>(width) * sizeof(uint32_t);
    // A row of no bytes would keep the loop below from ever advancing, and a single row has no
    // partner.
    if (rowBytes == 0 || pixels.size() < 2 * rowBytes) return;
    std::vector<uint8_t> spare(rowBytes);
    // The pointers close in from both ends. Three rows of 8 bytes swap offsets 0 and 16, then both
    // pointers stand at 8 and the middle row stays.
    for (uint8_t *top = pixels.data(), *bottom = top + pixels.size() - rowBytes; top < bottom;
         top += rowBytes, bottom -= rowBytes) {
        std::memcpy(spare.data(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, spare.data(), rowBytes);
    }
}

void DrawTriangles(GLenum indexType, size_t firstIndex, size_t indexCount, size_t instances) {
    const size_t indexSize = indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
    // The offset is in bytes: first index 6 lies at 12 with short indices and at 24 with 32-bit
    // ones.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), indexType, AsOffset(firstIndex * indexSize),
                            static_cast<GLsizei>(instances));
    const auto triangles = static_cast<int>(indexCount / 3 * instances);
    ++s_tally.drawCalls;
    s_tally.triangles += triangles;
    s_trianglesSinceFlush += triangles;
    // 6000 indices in 5 instances make 2000 x 5 = 10000 triangles, enough for a flush. The count
    // is tested first, so small passes never ask for the renderer.
    if (s_trianglesSinceFlush >= TRIANGLES_BETWEEN_FLUSHES && IsDrawnOnTheCpu()) {
        glFlush();
        s_trianglesSinceFlush = 0;
    }
}

Tally TakeTally() {
    return std::exchange(s_tally, {});
}

void EndContext() {
    ++s_context;
}

}  // namespace Engine::Gl
