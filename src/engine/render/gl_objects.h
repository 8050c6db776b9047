// Owners of the graphics device's textures, targets and shaders. All need a current context.
#pragma once

#include <GLES3/gl3.h>

#include <string_view>

#include "engine/assets/bitmap.h"

namespace quorral::inline engine {

/// Filtered, clamped at its edges, with the picture's top row at v = 0.
class Texture {
public:
    /// Its content is undefined until it is written.
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    ~Texture() { glDeleteTextures(1, &_name); }

    void Write(int x, int y, const Bitmap& bitmap);
    /// The same from a part of another texture, without leaving the device.
    void Copy(int x, int y, GLuint source, const PixelRect& area);

    GLuint Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    GLuint _name = 0;
    int _width;
    int _height;
};

/// While it lives, drawing goes into the texture.
class RenderTarget {
public:
    explicit RenderTarget(const Texture& texture);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    /// What was drawn, as it would stand on a screen.
    Bitmap ReadPixels() const;

private:
    const Texture& _texture;
    GLuint _framebuffer = 0;
    GLuint _stencil = 0;
    GLint _previous = 0;
};

/// Attribute 0 is the position in clip space, 1 the texture position and 2 the colour.
class ShaderProgram {
public:
    /// The fragment shader's text, which has `picture`, `uv`, `tint` and `result` declared for it.
    explicit ShaderProgram(std::string_view fragment);
    ShaderProgram(const ShaderProgram&) = delete;
    ~ShaderProgram() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

}
