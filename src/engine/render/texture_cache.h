// Keeps on the graphics device what is being drawn, at about the size that it is drawn.
//
// Small sprites and glyphs are copied into a few shared sheets as they are first needed, whatever
// atlas they come from, so that most of a frame is one batch. When a sheet is full, what is still
// drawn moves on to the next, and the rest goes with the sheet. Large sprites get a texture each.
#pragma once

#include <stb_rect_pack.h>

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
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
    /// Its `InkedAreas`; without any, all of it is drawn.
    std::span<const Rect> inked{};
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

enum class Loading {
    /// Everything is there in the frame that asks for it.
    AtOnce,
    /// Once a frame has loaded for long, the rest waits for the next wherever that does not show:
    /// another size of the picture stands in, and one that is still tiny or faint is left out.
    Spread
};

class TextureCache {
public:
    /// Draws a render texture's content from its source.
    using Painter = std::function<void(const SpriteData&, const TextureRegion& source, Texture&)>;

    explicit TextureCache(Painter painter);

    /// Makes the second sheet, which takes too long to be left until it is needed.
    void PrepareSpareSheet();
    /// Frees what is over the budget or no longer held.
    void BeginFrame(Loading loading);
    /// `shrink` is how many of the sprite's pixels go to one on the screen.
    TextureRegion Find(const SpriteData& sprite, float shrink, float alpha = 1);
    const GlyphRegion& Find(std::uint32_t glyph, GlyphSize size);

private:
    struct Sheet {
        Sheet();
        Sheet(const Sheet&) = delete;
        void Clear();
        std::optional<PixelRect> Reserve(int width, int height);

        Texture texture;
        stbrp_context packer;
        std::vector<stbrp_node> packerNodes;
        /// When it was last drawn from.
        std::int64_t lastFrame = -1;
        /// Once something has found no room, nothing more is moved here.
        bool crowded = false;
    };
    /// A picture or a glyph on a sheet.
    struct Resident {
        GlyphRegion region;
        Sheet* sheet = nullptr;
        PixelRect place;
        /// So many pixels all round are not drawn.
        float frame = 0;
        std::vector<Rect> inked;
    };
    using Residents = std::unordered_map<std::uint64_t, Resident>;
    struct LargePicture {
        std::vector<Rect> inked;
        std::unique_ptr<Texture> texture;
        TextureRegion region;
        std::weak_ptr<const SpriteData> sprite;
        std::int64_t lastFrame = 0;
    };

    bool Holds(const SpriteData& sprite, int halvings);
    /// The wanted size, or what will do for this frame.
    std::optional<int> AffordableHalvings(const SpriteData& sprite, int wanted, float alpha);
    void Load(const SpriteData& sprite, int halvings);
    /// Moves it to the newest sheet if it can. False when it has to be loaded.
    bool BringForward(Residents& residents, std::uint64_t key);
    const GlyphRegion& Use(Resident& resident);
    void AddToSheet(Resident& resident, const Bitmap& bitmap, float frame);
    /// On the newest sheet.
    void Settle(Resident& resident, const PixelRect& place);
    void StartSheet();
    bool IsIdle(const Sheet& sheet) const;
    void Empty(Sheet& sheet);
    LargePicture MakeLarge(const SpriteData& sprite, int halvings);
    /// For a new large picture: the texture of one that the budget is giving up, when it has the
    /// size. Freed, its memory would leave a hole in the heap that small things soon take over, and
    /// every new picture would need fresh memory beyond it.
    std::unique_ptr<Texture> NewLargeTexture(int width, int height);
    bool CanGiveUp(const LargePicture& picture) const;
    std::size_t LargePictureBytes() const;
    void TrimLargePictures();

    Painter _painter;
    /// The oldest first; only the last takes new pictures.
    std::list<Sheet> _sheets;
    Residents _smallPictures;
    Residents _glyphs;
    std::unordered_map<std::uint64_t, LargePicture> _largePictures;
    std::int64_t _frame = 0;
    std::chrono::steady_clock::duration _loadingTimeLeft{};
};

}
