// What the scene draws into, back to front, in world space. The renderer batches it.
#pragma once

#include <span>

#include "engine/assets/sprite.h"
#include "engine/base/math.h"

namespace quorral::inline engine {

class TextLayout;

enum class Material { Normal, Grayscale, Additive };

/// How a shape is drawn.
struct Paint {
    Transform transform;
    Color color;
    Material material = Material::Normal;
    /// Draws outside the innermost mask instead of inside it.
    bool outsideMask = false;
};

struct SpriteVertex {
    Vec2 position;
    /// In fractions of the sprite, from its lower left corner.
    Vec2 uv;
};

class DrawList {
public:
    virtual ~DrawList() = default;

    /// Stretches a part of the sprite (in fractions, from its lower left) over the rectangle.
    virtual void Quad(const Sprite& sprite, const Rect& rect, const Rect& part,
                      const Paint& paint) = 0;
    /// Three vertices to a triangle.
    virtual void Triangles(const Sprite& sprite, std::span<const SpriteVertex> vertices,
                           const Paint& paint) = 0;
    /// The text's box has its lower left corner at `corner`. Of the paint's colour only the alpha
    /// applies to outlines and inline sprites.
    virtual void Text(const TextLayout& text, Vec2 corner, const Paint& paint) = 0;

    /// Clips what follows to a world rectangle, in place of the previous one.
    virtual void SetClip(const Rect& world) = 0;

    /// Masks nest. What is drawn between BeginMask and EndMask shows nothing and becomes the
    /// shape (where its alpha is above a half) that later drawing stays inside, until PopMask.
    virtual void BeginMask() = 0;
    virtual void EndMask() = 0;
    virtual void PopMask() = 0;
};

}
