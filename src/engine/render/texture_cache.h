// Keeps on the graphics device what is being drawn, at about the size that it is drawn.
//
// Small sprites and glyphs are copied into a few shared sheets as they are first needed, whatever
// atlas they come from, so that most of a frame is one batch. Large sprites get a texture each.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/assets/sprite.h"
#include "engine/render/gl_objects.h"

namespace quorral::inline engine {

/// Where a picture is on the device. It holds until the next frame begins.
struct TextureRegion {
    /// Zero when there is nothing to draw.
    GLuint texture = 0;
    /// The texture positions of its lower left and its upper right corner.
    Rect uv;
    /// A large picture without a transparent pixel.
    bool opaque = false;
};

struct GlyphRegion : TextureRegion {
    /// From the pen, in ems.
    Rect bounds;
};

/// One of the sizes that glyphs are kept at.
struct GlyphSize {
    /// The nearest that looks sharp at this many pixels to the em, with an outline in ems.
    static GlyphSize For(float pixelsPerEm, float outline);

    int pixelsPerEm;
    int outlineHalfPixels;
};

class TextureCache {
public:
    /// Draws a render texture's content from its source.
    using Painter = std::function<void(const SpriteData&, const TextureRegion& source, Texture&)>;

    explicit TextureCache(Painter painter);

    /// Frees what is over the budget or no longer held.
    void BeginFrame();
    /// `shrink` is how many of the sprite's pixels go to one on the screen.
    TextureRegion Find(const SpriteData& sprite, float shrink);
    const GlyphRegion& Find(std::uint32_t glyph, GlyphSize size);

private:
    /// Filled in shelves: rows of pictures of about the same height.
    struct Sheet {
        struct Shelf {
            int top;
            int height;
            int used;
        };

        Sheet();
        int FilledHeight() const;
        std::optional<PixelRect> Reserve(int width, int height);

        Texture texture;
        std::vector<Shelf> shelves;
    };
    struct LargePicture {
        std::unique_ptr<Texture> texture;
        TextureRegion region;
        std::weak_ptr<const SpriteData> sprite;
        std::int64_t lastFrame = 0;
    };

    TextureRegion AddToSheet(const Bitmap& bitmap, float frame);
    LargePicture MakeLarge(const SpriteData& sprite, int halvings);
    void EmptyOldestSheet();
    void TrimLargePictures();

    Painter _painter;
    /// In use, the oldest first; only the last takes new pictures.
    std::list<Sheet> _sheets;
    /// Making a sheet takes longer than a frame, so an empty one is kept ready.
    std::list<Sheet> _spareSheets;
    std::unordered_map<std::uint64_t, TextureRegion> _smallPictures;
    std::unordered_map<std::uint64_t, GlyphRegion> _glyphs;
    std::unordered_map<std::uint64_t, LargePicture> _largePictures;
    std::int64_t _frame = 0;
    std::optional<std::int64_t> _lastEmptiedFrame;
};

}
