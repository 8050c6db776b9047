#include "engine/render/texture_cache.h"

#include <ranges>

#include "engine/assets/sprite_data.h"
#include "engine/base/log.h"
#include "engine/base/narrow.h"
#include "engine/base/service.h"
#include "engine/render/inked_areas.h"
#include "engine/text/font.h"

namespace quorral::inline engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int SheetSide = 2048;
/// Widths are rounded up to this, which keeps the search for a place short.
constexpr int PackingStep = 8;
constexpr int LargestSheetArea = 400 * 400;
constexpr int LargestSheetSide = 1200;
constexpr std::size_t LargePictureBudget = 14 << 20;
constexpr std::size_t MostSheets = 6;

constexpr int MostHalvings = 3;
/// Filtering takes four pixels, so a picture stays smooth until it is shrunk by about two. Large
/// ones are halved sooner: they lose a little sharpness and three quarters of their memory.
constexpr float SmallPictureShrink = 2.5f;
constexpr float LargePictureShrink = 1.9f;

constexpr Clock::duration LoadingTimePerFrame = std::chrono::milliseconds(5);
/// A picture this small or this faint is most likely just arriving, and not missed for a frame.
constexpr int TinyHalvings = 2;
constexpr float FaintAlpha = 0.5f;

/// Glyphs lie between pixels, and only stay sharp there when kept larger than they are drawn.
constexpr float GlyphOversampling = 1.4f;
constexpr float SmallestGlyph = 16;
constexpr float LargestGlyph = 360;

constexpr Rect WholeTexture{{0, 1}, {1, 0}};

/// Takes the time that it lives off an allowance.
class Charge {
public:
    explicit Charge(Clock::duration& allowance) : _allowance(allowance) {}
    ~Charge() { _allowance -= Clock::now() - _start; }

private:
    Clock::duration& _allowance;
    Clock::time_point _start = Clock::now();
};

bool IsLarge(const PixelRect& area, int halvings) {
    const int width = area.width >> halvings;
    const int height = area.height >> halvings;
    return width * height > LargestSheetArea || std::max(width, height) > LargestSheetSide;
}

/// A sprite made at run time has one too, which can then end with it.
bool HasOwnTexture(const SpriteData& sprite, int halvings) {
    return sprite.pagePath.empty() || IsLarge(sprite.area, halvings);
}

std::uint64_t KeyOf(const SpriteData& sprite, int halvings) {
    return sprite.id * (MostHalvings + 1) + halvings;
}

int HalvingsFor(const SpriteData& sprite, float shrink) {
    if (sprite.blur) return 0;
    int halvings = 0;
    while (halvings < MostHalvings &&
           shrink > (IsLarge(sprite.area, halvings) ? LargePictureShrink : SmallPictureShrink)) {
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

TextureCache::Sheet::Sheet() : texture(SheetSide, SheetSide), packerNodes(SheetSide / PackingStep) {
    Clear();
}

void TextureCache::Sheet::Clear() {
    stbrp_init_target(&packer, SheetSide, SheetSide, packerNodes.data(),
                      Narrow(packerNodes.size()));
    stbrp_setup_heuristic(&packer, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    crowded = false;
}

std::optional<PixelRect> TextureCache::Sheet::Reserve(int width, int height) {
    stbrp_rect rect{};
    rect.w = (width + PackingStep - 1) / PackingStep * PackingStep;
    rect.h = height;
    if (stbrp_pack_rects(&packer, &rect, 1)) return PixelRect{rect.x, rect.y, width, height};
    crowded = true;
    return std::nullopt;
}

TextureCache::TextureCache(Painter painter) : _painter(std::move(painter)), _sheets(1) {}

void TextureCache::PrepareSpareSheet() {
    if (_sheets.size() == 1) _sheets.emplace_front();
}

void TextureCache::BeginFrame(Loading loading) {
    ++_frame;
    _loadingTimeLeft = loading == Loading::Spread ? LoadingTimePerFrame : Clock::duration::max();
    TrimLargePictures();
}

void TextureCache::TrimLargePictures() {
    std::erase_if(_largePictures, [](const auto& entry) { return entry.second.sprite.expired(); });
    std::size_t bytes = LargePictureBytes();
    while (bytes > LargePictureBudget) {
        const auto oldest = std::ranges::min_element(
            _largePictures, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (!CanGiveUp(oldest->second)) return;
        bytes -= BytesOf(*oldest->second.texture);
        _largePictures.erase(oldest);
    }
}

std::size_t TextureCache::LargePictureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, picture] : _largePictures) bytes += BytesOf(*picture.texture);
    return bytes;
}

bool TextureCache::CanGiveUp(const LargePicture& picture) const {
    // What the last frame drew is likely to be drawn again.
    return picture.lastFrame + 1 < _frame;
}

std::unique_ptr<Texture> TextureCache::NewLargeTexture(int width, int height) {
    if (LargePictureBytes() + std::size_t{4} * width * height > LargePictureBudget) {
        auto alike = _largePictures | std::views::filter([&](const auto& entry) {
                         const LargePicture& picture = entry.second;
                         return picture.texture->Width() == width &&
                                picture.texture->Height() == height && CanGiveUp(picture);
                     });
        const auto oldest = std::ranges::min_element(
            alike, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest != alike.end()) {
            std::unique_ptr<Texture> texture = std::move(oldest->second.texture);
            _largePictures.erase(oldest.base());
            return texture;
        }
    }
    return std::make_unique<Texture>(width, height);
}

TextureRegion TextureCache::Find(const SpriteData& sprite, float shrink, float alpha) {
    int halvings = HalvingsFor(sprite, shrink);
    if (!Holds(sprite, halvings)) {
        const std::optional<int> affordable = AffordableHalvings(sprite, halvings, alpha);
        if (!affordable) return {};
        halvings = *affordable;
        if (!Holds(sprite, halvings)) Load(sprite, halvings);
    }
    if (!HasOwnTexture(sprite, halvings)) return Use(_smallPictures.at(KeyOf(sprite, halvings)));
    LargePicture& picture = _largePictures.at(KeyOf(sprite, halvings));
    picture.lastFrame = _frame;
    return picture.region;
}

bool TextureCache::Holds(const SpriteData& sprite, int halvings) {
    const std::uint64_t key = KeyOf(sprite, halvings);
    return HasOwnTexture(sprite, halvings) ? _largePictures.contains(key)
                                           : BringForward(_smallPictures, key);
}

std::optional<int> TextureCache::AffordableHalvings(const SpriteData& sprite, int wanted,
                                                    float alpha) {
    if (_loadingTimeLeft > Clock::duration::zero()) return wanted;
    for (int halvings = 0; halvings <= std::min(wanted + 1, MostHalvings); ++halvings) {
        if (Holds(sprite, halvings)) return halvings;
    }
    return wanted >= TinyHalvings || alpha < FaintAlpha ? std::nullopt : std::optional(wanted);
}

void TextureCache::Load(const SpriteData& sprite, int halvings) {
    const Charge charge(_loadingTimeLeft);
    if (HasOwnTexture(sprite, halvings)) {
        _largePictures.emplace(KeyOf(sprite, halvings), MakeLarge(sprite, halvings));
    } else {
        const Bitmap bitmap = ReadHalved(sprite, halvings);
        Resident& resident = _smallPictures[KeyOf(sprite, halvings)];
        resident.region.inked = resident.inked = InkedAreas(bitmap);
        AddToSheet(resident, WithFrame(bitmap), 1);
    }
}

const GlyphRegion& TextureCache::Find(std::uint32_t glyph, GlyphSize size) {
    const std::uint64_t key =
        std::uint64_t{glyph} << 32 | size.pixelsPerEm << 16 | size.outlineHalfPixels;
    const bool held = BringForward(_glyphs, key);
    Resident& resident = _glyphs[key];
    if (!held) {
        const Charge charge(_loadingTimeLeft);
        const auto em = static_cast<float>(size.pixelsPerEm);
        const auto [bitmap, bounds] =
            Service<Font>().Rasterize(glyph, em, size.outlineHalfPixels / 2.f);
        if (bitmap.width > 0) {
            // Half of the transparent frame is drawn, which lets the edge fade out.
            const Rect drawn = bounds.Inset({0.5f, 0.5f, 0.5f, 0.5f});
            resident.region.bounds = {drawn.min / em, drawn.max / em};
            AddToSheet(resident, bitmap, 0.5f);
        }
    }
    return Use(resident);
}

bool TextureCache::BringForward(Residents& residents, std::uint64_t key) {
    const auto entry = residents.find(key);
    if (entry == residents.end()) return false;
    Resident& resident = entry->second;
    Sheet& newest = _sheets.back();
    if (!resident.sheet || resident.sheet == &newest) return true;

    // This never waits for another frame: a sheet that is still drawn from cannot be used again.
    const Charge charge(_loadingTimeLeft);
    const PixelRect from = resident.place;
    if (const auto place =
            newest.crowded ? std::nullopt : newest.Reserve(from.width, from.height)) {
        newest.texture.Copy(place->x, place->y, resident.region.texture, from);
        Settle(resident, *place);
    } else if (IsIdle(*resident.sheet)) {
        // Loading it again is cheaper than the new sheet that holding on to this one would take.
        Empty(*resident.sheet);
        return false;
    }
    return true;
}

const GlyphRegion& TextureCache::Use(Resident& resident) {
    if (resident.sheet) resident.sheet->lastFrame = _frame;
    return resident.region;
}

void TextureCache::AddToSheet(Resident& resident, const Bitmap& bitmap, float frame) {
    auto place = _sheets.back().Reserve(bitmap.width, bitmap.height);
    if (!place) {
        StartSheet();
        place = _sheets.back().Reserve(bitmap.width, bitmap.height);
    }
    resident.frame = frame;
    Settle(resident, place.value());
    resident.sheet->texture.Write(place->x, place->y, bitmap);
}

void TextureCache::Settle(Resident& resident, const PixelRect& place) {
    const auto [x, y, width, height] = place;
    const float frame = resident.frame;
    resident.sheet = &_sheets.back();
    resident.place = place;
    resident.region.texture = resident.sheet->texture.Name();
    resident.region.uv = {Vec2{x + frame, y + height - frame} / SheetSide,
                          Vec2{x + width - frame, y + frame} / SheetSide};
}

void TextureCache::StartSheet() {
    const auto stalest = std::ranges::min_element(_sheets, {}, &Sheet::lastFrame);
    if (IsIdle(*stalest)) {
        Empty(*stalest);
        _sheets.splice(_sheets.end(), _sheets, stalest);
    } else {
        _sheets.emplace_back();
    }
}

bool TextureCache::IsIdle(const Sheet& sheet) const {
    // What the last frame drew is likely to be drawn again, so its sheets are spared too.
    return sheet.lastFrame < (_sheets.size() < MostSheets ? _frame - 1 : _frame);
}

void TextureCache::Empty(Sheet& sheet) {
    const auto isOnIt = [&](const auto& entry) { return entry.second.sheet == &sheet; };
    std::erase_if(_smallPictures, isOnIt);
    std::erase_if(_glyphs, isOnIt);
    sheet.Clear();
}

TextureCache::LargePicture TextureCache::MakeLarge(const SpriteData& sprite, int halvings) {
    LargePicture picture;
    picture.sprite = sprite.weak_from_this();
    if (sprite.blur) {
        const SpriteData& source = sprite.blur->source.Data();
        const float shrink = static_cast<float>(source.area.width) / sprite.area.width;
        const int sourceHalvings = HalvingsFor(source, shrink);
        // The blur is painted only once, so nothing may stand in for its source.
        if (!Holds(source, sourceHalvings)) Load(source, sourceHalvings);
        const TextureRegion from = Find(source, shrink);
        picture.texture = NewLargeTexture(sprite.area.width, sprite.area.height);
        _painter(sprite, from, *picture.texture);
        picture.region = {picture.texture->Name(), {{0, 0}, {1, 1}}, from.opaque};
    } else {
        const Bitmap bitmap = ReadHalved(sprite, halvings);
        picture.texture = NewLargeTexture(bitmap.width, bitmap.height);
        picture.texture->Write(0, 0, bitmap);
        // A picture from an atlas was looked at by the bake, which saves a pass over its pixels.
        const bool opaque = sprite.pagePath.empty() ? IsOpaque(bitmap) : sprite.opaque;
        picture.region = {picture.texture->Name(), WholeTexture, opaque};
        if (!picture.region.opaque) picture.region.inked = picture.inked = InkedAreas(bitmap);
    }
    return picture;
}

}
