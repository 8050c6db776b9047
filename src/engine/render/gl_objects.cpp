/*
 * Ties OpenGL ES textures, off-screen targets and linked shader programs to the lives of C++
 * objects. Pixels enter a texture from memory or, by way of a short-lived read framebuffer, from
 * another texture. A render target points drawing at a texture until its destructor brings back
 * the framebuffer that was bound before, so nested targets have to end in the reverse order of
 * their making. Texture bindings are not restored: whatever was written, copied into or created
 * last stays bound.
 */
#include "engine/render/gl_objects.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quorral::inline engine {
namespace {

// The version line has to come first in a shader, so the text starts right behind the bracket.
constexpr std::string_view VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    uv = vertexUv;
    tint = vertexTint;
})";

constexpr std::string_view FragmentPreamble = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
)";

// Compile errors are not looked at here: a stage that did not compile makes the link fail, which
// ShaderProgram checks.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While attached, the shader is just marked for deletion, and goes when the program does.
    glDeleteShader(shader);
}

}

Texture::Texture(int width, int height) : _width(width), _height(height) {
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Write(int x, int y, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void Texture::Copy(int x, int y, GLuint source, const PixelRect& area) {
    // The caller may be in the middle of drawing into a RenderTarget, whose binding has to survive
    // the copy.
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source, 0);
    glBindTexture(GL_TEXTURE_2D, _name);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, area.x, area.y, area.width, area.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
    glDeleteFramebuffers(1, &framebuffer);
}

RenderTarget::RenderTarget(const Texture& texture) : _texture(texture) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.Width(), texture.Height());
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    // The destructor does not put the viewport back, so whoever draws next sets its own, as the
    // renderer does when it submits.
    glViewport(0, 0, texture.Width(), texture.Height());
}

RenderTarget::~RenderTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, _previous);
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_stencil);
}

Bitmap RenderTarget::ReadPixels() const {
    Bitmap bitmap = BlankBitmap(_texture.Width(), _texture.Height());
    // Reads the framebuffer that is bound now, so this must be the innermost target alive.
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    const auto row = [&](int y) {
        return bitmap.pixels.data() + std::size_t{4} * y * bitmap.width;
    };
    // OpenGL hands over the bottom row first. Of five rows, 0 and 4 change places, then 1 and 3,
    // and row 2 stays.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    }
    return bitmap;
}

ShaderProgram::ShaderProgram(std::string_view fragment) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, std::string(VertexShader));
    Attach(_name, GL_FRAGMENT_SHADER, std::string(FragmentPreamble).append(fragment));
    glLinkProgram(_name);
    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;
    char reason[512] = {};
    glGetProgramInfoLog(_name, sizeof reason, nullptr, reason);
    // No destructor runs after a constructor throws, so the program is freed here, once its log
    // has been read.
    glDeleteProgram(_name);
    throw std::runtime_error(std::string("Cannot build a shader: ") + reason);
}

}
