#include "engine/render/texture_cache.h"

#include "engine/assets/sprite_data.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/text/font.h"

namespace quorral::inline engine {
namespace {

constexpr int SheetSide = 2048;
constexpr int NearlyFull = SheetSide * 3 / 4;
constexpr int LargestSheetArea = 400 * 400;
constexpr int LargestSheetSide = 1200;
constexpr std::size_t LargePictureBudget = 20 << 20;
/// Sheets emptied closer together than this mean that one screen needs more of them.
constexpr int ThrashingFrames = 10;
constexpr std::size_t MostSheets = 6;

constexpr int MostHalvings = 3;
/// Filtering takes four pixels, so a picture stays smooth until it is shrunk by about two. Large
/// ones are halved sooner: they lose a little sharpness and three quarters of their memory.
constexpr float SmallPictureShrink = 2.5f;
constexpr float LargePictureShrink = 1.9f;

/// Glyphs lie between pixels, and only stay sharp there when kept larger than they are drawn.
constexpr float GlyphOversampling = 1.4f;
constexpr float SmallestGlyph = 16;
constexpr float LargestGlyph = 360;

constexpr Rect WholeTexture{{0, 1}, {1, 0}};

bool IsLarge(const PixelRect& area, int halvings) {
    const int width = area.width >> halvings;
    const int height = area.height >> halvings;
    return width * height > LargestSheetArea || std::max(width, height) > LargestSheetSide;
}

int HalvingsFor(const PixelRect& area, float shrink) {
    int halvings = 0;
    while (halvings < MostHalvings &&
           shrink > (IsLarge(area, halvings) ? LargePictureShrink : SmallPictureShrink)) {
        shrink /= 2;
        ++halvings;
    }
    return halvings;
}

/// A damaged page is reported, and then drawn as nothing.
Bitmap ReadHalved(const SpriteData& sprite, int halvings) {
    Bitmap bitmap = BlankBitmap(1, 1);
    RunLogged("Renderer", [&] {
        bitmap = sprite.ReadPixels();
        for (int done = 0; done < halvings; ++done) bitmap = Halve(bitmap);
    });
    return bitmap;
}

std::size_t BytesOf(const Texture& texture) {
    return std::size_t{4} * texture.Width() * texture.Height();
}

}

GlyphSize GlyphSize::For(float pixelsPerEm, float outline) {
    // Two sizes to each doubling, so that a label that grows needs only a few.
    const float wanted = std::clamp(pixelsPerEm * GlyphOversampling, SmallestGlyph, LargestGlyph);
    const float kept = std::round(std::exp2(std::ceil(2 * std::log2(wanted)) / 2));
    const float halfPixels = std::clamp(std::round(outline * kept * 2), 1.f, kept);
    return {static_cast<int>(kept), outline > 0 ? static_cast<int>(halfPixels) : 0};
}

TextureCache::Sheet::Sheet() : texture(SheetSide, SheetSide) {}

int TextureCache::Sheet::FilledHeight() const {
    return shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
}

std::optional<PixelRect> TextureCache::Sheet::Reserve(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= SheetSide;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = FilledHeight();
    const int newHeight = (height + 15) / 16 * 16;
    const bool wasteful = !best || best->height > newHeight * 3 / 2;
    if (wasteful && top + newHeight <= SheetSide) {
        best = &shelves.emplace_back(Shelf{top, newHeight, 0});
    }
    if (!best) return std::nullopt;
    best->used += width;
    return PixelRect{best->used - width, best->top, width, height};
}

TextureCache::TextureCache(Painter painter)
    : _painter(std::move(painter)), _sheets(1), _spareSheets(1) {}

void TextureCache::BeginFrame() {
    ++_frame;
    if (_spareSheets.empty() && _sheets.back().FilledHeight() > NearlyFull) {
        const bool thrashing = _lastEmptiedFrame && _frame - *_lastEmptiedFrame < ThrashingFrames;
        if (thrashing && _sheets.size() < MostSheets) {
            _spareSheets.emplace_back();
        } else {
            EmptyOldestSheet();
        }
    }
    TrimLargePictures();
}

void TextureCache::EmptyOldestSheet() {
    const GLuint name = _sheets.front().texture.Name();
    const auto isOnIt = [name](const auto& entry) { return entry.second.texture == name; };
    std::erase_if(_smallPictures, isOnIt);
    std::erase_if(_glyphs, isOnIt);
    _sheets.front().shelves.clear();
    _spareSheets.splice(_spareSheets.end(), _sheets, _sheets.begin());
    _lastEmptiedFrame = _frame;
}

void TextureCache::TrimLargePictures() {
    std::erase_if(_largePictures, [](const auto& entry) { return entry.second.sprite.expired(); });
    std::size_t bytes = 0;
    for (const auto& [key, picture] : _largePictures) bytes += BytesOf(*picture.texture);
    while (bytes > LargePictureBudget) {
        const auto oldest = std::min_element(
            _largePictures.begin(), _largePictures.end(),
            [](const auto& a, const auto& b) { return a.second.lastFrame < b.second.lastFrame; });
        if (oldest->second.lastFrame + 1 >= _frame) return;
        bytes -= BytesOf(*oldest->second.texture);
        _largePictures.erase(oldest);
    }
}

TextureRegion TextureCache::Find(const SpriteData& sprite, float shrink) {
    const int halvings = sprite.blur ? 0 : HalvingsFor(sprite.area, shrink);
    const std::uint64_t key = sprite.id * (MostHalvings + 1) + halvings;
    // A sprite made at run time has its own texture, which can then end with it.
    if (sprite.pagePath.empty() || IsLarge(sprite.area, halvings)) {
        if (!_largePictures.contains(key)) _largePictures.emplace(key, MakeLarge(sprite, halvings));
        LargePicture& picture = _largePictures.at(key);
        picture.lastFrame = _frame;
        return picture.region;
    }
    const auto [entry, added] = _smallPictures.try_emplace(key);
    if (added) entry->second = AddToSheet(WithFrame(ReadHalved(sprite, halvings)), 1);
    return entry->second;
}

const GlyphRegion& TextureCache::Find(std::uint32_t glyph, GlyphSize size) {
    const std::uint64_t key =
        std::uint64_t{glyph} << 32 | size.pixelsPerEm << 16 | size.outlineHalfPixels;
    const auto [entry, added] = _glyphs.try_emplace(key);
    if (added) {
        const auto em = static_cast<float>(size.pixelsPerEm);
        const auto [bitmap, bounds] =
            Service<Font>().Rasterize(glyph, em, size.outlineHalfPixels / 2.f);
        if (bitmap.width > 0) {
            // Half of the transparent frame is drawn, which lets the edge fade out.
            const Rect drawn = bounds.Inset({0.5f, 0.5f, 0.5f, 0.5f});
            entry->second = {AddToSheet(bitmap, 0.5f), {drawn.min / em, drawn.max / em}};
        }
    }
    return entry->second;
}

TextureRegion TextureCache::AddToSheet(const Bitmap& bitmap, float frame) {
    auto place = _sheets.back().Reserve(bitmap.width, bitmap.height);
    if (!place) {
        if (_spareSheets.empty()) _spareSheets.emplace_back();
        _sheets.splice(_sheets.end(), _spareSheets);
        place = _sheets.back().Reserve(bitmap.width, bitmap.height);
    }
    const auto [x, y, width, height] = place.value();
    Texture& texture = _sheets.back().texture;
    texture.Write(x, y, bitmap);
    return {texture.Name(),
            {Vec2{x + frame, y + height - frame} / SheetSide,
             Vec2{x + width - frame, y + frame} / SheetSide}};
}

TextureCache::LargePicture TextureCache::MakeLarge(const SpriteData& sprite, int halvings) {
    LargePicture picture;
    picture.sprite = sprite.weak_from_this();
    if (sprite.blur) {
        const SpriteData& source = sprite.blur->source.Data();
        const TextureRegion from =
            Find(source, static_cast<float>(source.area.width) / sprite.area.width);
        picture.texture = std::make_unique<Texture>(sprite.area.width, sprite.area.height);
        _painter(sprite, from, *picture.texture);
        picture.region = {picture.texture->Name(), {{0, 0}, {1, 1}}, from.opaque};
    } else {
        const Bitmap bitmap = ReadHalved(sprite, halvings);
        picture.texture = std::make_unique<Texture>(bitmap.width, bitmap.height);
        picture.texture->Write(0, 0, bitmap);
        picture.region = {picture.texture->Name(), WholeTexture, IsOpaque(bitmap)};
    }
    return picture;
}

}
