// Turns what the scene draws into one list of triangles, cut into as few batches as it can.
#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

namespace quorral::inline engine {

struct Vertex {
    /// In clip space.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied. Without alpha the colour is added to what is under it.
    std::array<std::uint8_t, 4> tint;
};

enum class BatchKind { Blended, Opaque, Grayscale, AddMask, RemoveMask };

/// One draw call.
struct Batch {
    struct State {
        BatchKind kind;
        GLuint texture;
        /// It draws where the stencil holds this: inside that many masks.
        int maskDepth;
        /// Whether any mask is in force.
        bool masked;

        bool operator==(const State&) const = default;
    };

    State state;
    std::size_t firstIndex;
    std::size_t indexCount;
};

/// Clipping is done here, on the triangles, so that it neither ends a batch nor costs pixels.
class FrameBuilder final : public DrawList {
public:
    explicit FrameBuilder(TextureCache& textures) : _textures(textures) {}

    /// Starts a frame for the engine's screen.
    void Begin();

    void Quad(const Sprite& sprite, const Rect& rect, const Rect& part,
              const Paint& paint) override;
    void Triangles(const Sprite& sprite, std::span<const SpriteVertex> vertices,
                   const Paint& paint) override;
    void Text(const TextLayout& text, Vec2 corner, const Paint& paint) override;
    void SetClip(const Rect& world) override { _clip = world.Intersection(_canvas); }
    void BeginMask() override;
    void EndMask() override;
    void PopMask() override;

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    bool UsesMasks() const { return _usesMasks; }
    /// Whether an opaque picture fills the window, which then needs no clearing.
    bool IsWindowCovered() const { return _windowCovered; }

private:
    /// A corner in world space, with its texture position.
    using Corner = SpriteVertex;

    /// The batches that drew a mask's shape; drawing them again takes it away.
    struct Mask {
        std::size_t firstBatch;
        std::size_t endBatch;
    };

    bool IsInView(const Rect& world) const { return !world.Intersection(_clip).IsEmpty(); }
    float PixelsPerUnit(const Transform& transform) const;
    Batch::State StateFor(const TextureRegion& region, const Paint& paint) const;
    void DropHiddenBy(const Rect& world);
    void AddGlyphs(const TextLayout& text, Vec2 corner, const Paint& paint, bool outlines);
    void AddQuad(const TextureRegion& region, const Rect& rect, const Rect& part,
                 const Paint& paint);
    void AddClipped(std::span<const Corner> polygon, const Batch::State& state, const Paint& paint);
    void AddPolygon(std::span<const Corner> polygon, const Batch::State& state, const Paint& paint);

    TextureCache& _textures;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Mask> _masks;
    /// Batches before this one take no more triangles.
    std::size_t _firstOpenBatch = 0;
    Rect _canvas;
    Rect _clip;
    Vec2 _toClipSpace;
    float _pixelsPerUnit = 1;
    bool _drawingMask = false;
    bool _usesMasks = false;
    bool _windowCovered = false;
};

}
