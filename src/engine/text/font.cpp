/*
 * Lays out paragraphs with raqm and draws single glyphs with FreeType, both from one face held at
 * a fixed large size. Shape returns glyph indices with advances and offsets in ems and caches them
 * by paragraph; Rasterize draws a glyph index at the wanted size. The two must agree on the added
 * weight, since Shape widens the advances for strokes that Rasterize thickens.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <raqm.h>

#include <stdexcept>

#include "engine/host/host.h"

namespace quorral::inline engine {
namespace {

constexpr const char* FontPath = "fonts/main.ttf";
/// The face stays at this size; outlines are scaled from it.
constexpr int FacePixels = 1024;
/// FreeType counts lengths in 64ths of a pixel, and factors in 65536ths.
constexpr float SubPixels = 64;
constexpr float FixedOne = 65536;
constexpr float UnitsPerEm = FacePixels * SubPixels;
constexpr int LoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
/// In ems. The typeface's boldest cut is still too light beside the art, so its strokes are
/// widened.
constexpr float ExtraWeight = 0.03f;
constexpr float ExtraAdvance = ExtraWeight / 2;
constexpr std::size_t MostShapedParagraphs = 2048;

// FreeType returns 0 on success, so its results are passed in negated; raqm returns true and is
// passed as it is.
void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error(std::string("Cannot use the font ") + FontPath);
}

struct OwnedGlyph {
    ~OwnedGlyph() { FT_Done_Glyph(handle); }
    FT_Glyph handle = nullptr;
};

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    const int width = glyph.bitmap.width;
    const int height = glyph.bitmap.rows;
    if (width == 0 || height == 0) return {};
    // Leaves one empty pixel on every side, which the bounds below include: a glyph of 10 by 12
    // gives an image of 12 by 14.
    Bitmap bitmap = BlankBitmap(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* coverage = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        std::uint8_t* pixel = &bitmap.pixels[((y + 1) * bitmap.width + 1) * 4];
        for (int x = 0; x < width; ++x) pixel = std::fill_n(pixel, 4, coverage[x]);
    }
    const Rect bounds{{glyph.left - 1.f, glyph.top - height - 1.f},
                      {glyph.left + width + 1.f, glyph.top + 1.f}};
    return {std::move(bitmap), bounds};
}

}

struct Font::Libraries {
    // FT_Done_FreeType also closes the face, which reads straight from the bytes in file. Members
    // are destroyed after this body, so the bytes outlive the face. The stroker goes before the
    // library that it belongs to.
    ~Libraries() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(freeType);
    }

    std::string file;
    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

Font::Font() : _libraries(std::make_unique<Libraries>()) {
    auto& [file, freeType, face, stroker] = *_libraries;
    file = GetHost().assets.Read(FontPath).value_or("");
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    // The order matters: stroker and face need the library, and the size needs the face. A missing
    // file leaves no bytes, so opening the face fails and this throws.
    Check(!FT_Init_FreeType(&freeType) && !FT_Stroker_New(freeType, &stroker) &&
          !FT_New_Memory_Face(freeType, bytes, file.size(), 0, &face) &&
          !FT_Set_Pixel_Sizes(face, 0, FacePixels));
}

Font::~Font() = default;

float Font::LineHeight() const {
    return static_cast<float>(_libraries->face->height) / _libraries->face->units_per_EM;
}

const std::vector<ShapedGlyph>& Font::Shape(const std::u32string& paragraph) {
    if (const auto known = _shaped.find(paragraph); known != _shaped.end()) return known->second;
    // This ends references returned earlier, so a caller must be done with one before shaping
    // another paragraph.
    if (_shaped.size() >= MostShapedParagraphs) _shaped.clear();
    if (paragraph.empty()) return _shaped[paragraph];

    const std::unique_ptr<raqm_t, void (*)(raqm_t*)> owner(raqm_create(), raqm_destroy);
    raqm_t* shaper = owner.get();
    const std::vector<std::uint32_t> text(paragraph.begin(), paragraph.end());
    Check(raqm_set_text(shaper, text.data(), text.size()) &&
          raqm_set_freetype_face(shaper, _libraries->face) &&
          raqm_set_freetype_load_flags(shaper, LoadFlags) && raqm_layout(shaper));
    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper, &count);
    auto& shaped = _shaped[paragraph];
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        // Glyphs without an advance, such as combining accents, must not push the next letter
        // along. An advance of 32768 gives 0.5 + 0.015 = 0.515 ems.
        const float advance =
            glyph.x_advance == 0 ? 0 : glyph.x_advance / UnitsPerEm + ExtraAdvance;
        shaped.push_back({glyph.index, glyph.cluster, advance,
                          Vec2{glyph.x_offset / UnitsPerEm, glyph.y_offset / UnitsPerEm}});
    }
    return shaped;
}

GlyphImage Font::Rasterize(std::uint32_t glyph, float pixelsPerEm, float outline) {
    OwnedGlyph shape;
    Check(!FT_Load_Glyph(_libraries->face, glyph, LoadFlags));
    const FT_GlyphSlot slot = _libraries->face->glyph;
    const FT_Pos weight = std::lround(ExtraWeight * UnitsPerEm);
    FT_Outline_Embolden(&slot->outline, weight);
    // Emboldening grows the outline to the right and upwards. Moving it down by half the weight
    // centres it vertically; a quarter to the left centres it in an advance that Shape widened by
    // half the weight.
    FT_Outline_Translate(&slot->outline, -weight / 4, -weight / 2);
    Check(!FT_Get_Glyph(slot, &shape.handle));
    // For 32 pixels per em this is 32 / 1024 * 65536 = 2048. Scaling comes before stroking, so
    // that the outline's width counts in pixels of the final image.
    const FT_Fixed scale = std::lround(pixelsPerEm / FacePixels * FixedOne);
    FT_Matrix matrix{scale, 0, 0, scale};
    FT_Glyph_Transform(shape.handle, &matrix, nullptr);
    if (outline > 0) {
        FT_Stroker_Set(_libraries->stroker, std::lround(outline * SubPixels),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // On success the old glyph is freed and the handle replaced, here and in the rendering
        // below, so OwnedGlyph has just the latest one to free.
        Check(!FT_Glyph_StrokeBorder(&shape.handle, _libraries->stroker, false, true));
    }
    Check(!FT_Glyph_To_Bitmap(&shape.handle, FT_RENDER_MODE_NORMAL, nullptr, true));
    return ToImage(*reinterpret_cast<FT_BitmapGlyph>(shape.handle));
}

}
