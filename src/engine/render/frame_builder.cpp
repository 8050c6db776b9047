/*
 * Turns a frame's drawing calls into vertices in clip space, indices and a list of batches. Quads,
 * glyphs and triangles each find a texture region, get a state from `StateFor` and pass through
 * `AddClipped` to `AddPolygon`, which extends the last batch while the state stays the same.
 * `Begin` must come first, as it empties the lists and reads the canvas and its scale. Masks are
 * batches too: the range between `BeginMask` and `EndMask` is remembered, and `PopMask` repeats it
 * to take the mask away. `_firstOpenBatch` marks where batches may still be extended.
 */
#include "engine/render/frame_builder.h"

#include "engine/assets/sprite_data.h"
#include "engine/scene/screen.h"
#include "engine/text/shaped_text.h"

namespace quorral::inline engine {
namespace {

constexpr Rect WholePicture{{0, 0}, {1, 1}};
// Half a step of a byte: any alpha below it rounds to 0 in `TintOf`.
constexpr float FaintestAlpha = 0.5f / 255;
/// In canvas units: a gap this narrow holds no pixel's centre.
constexpr float Hairline = 0.05f;

/// Each of the clip's four sides adds at most one corner to a quad; the rest is for rounding.
struct Polygon {
    std::array<SpriteVertex, 16> corners;
    std::size_t count = 0;

    void Add(const SpriteVertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
    std::span<const SpriteVertex> Span() const { return {corners.data(), count}; }
};

/// Keeps the part on the side of the line that `side` (1 or -1) points to.
Polygon Cut(std::span<const SpriteVertex> corners, Axis axis, float line, float side) {
    // Walks the edges, keeps each start that lies inside and adds a corner wherever an edge
    // crosses the line. With the line at 10 and side 1, an edge from 4 to 14 has depths -6 and 4,
    // so t is -6 / -10 = 0.6 and the new corner takes its uv from 60% of the way along.
    Polygon kept;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const SpriteVertex& from = corners[index];
        const SpriteVertex& to = corners[(index + 1) % corners.size()];
        const float fromDepth = (Along(from.position, axis) - line) * side;
        const float toDepth = (Along(to.position, axis) - line) * side;
        if (fromDepth >= 0) kept.Add(from);
        // Past this line the depths lie on different sides, so their difference is never 0.
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        SpriteVertex crossing{Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
        // Interpolation may miss the line by a rounding error; the corner has to lie exactly on
        // it.
        Along(crossing.position, axis) = line;
        kept.Add(crossing);
    }
    return kept;
}

bool Covers(const Rect& outer, const Rect& inner) {
    // Forgives gaps from rounding: an inner rectangle from 0 to 100 is tested as 0.05 to 99.95, so
    // an outer one that begins at 0.03 still covers it.
    const Rect core = inner.Inset({Hairline, Hairline, Hairline, Hairline});
    return outer.Contains(core.min) && outer.Contains(core.max);
}

bool IsUpright(const Transform& transform) {
    // Scaling and mirroring pass, but a quarter turn does not, though its edges are parallel to
    // the axes too.
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

/// Where a piece of `part` lies when all of that is stretched over `rect`. Edges stay exact.
Rect PlaceOf(const Rect& piece, const Rect& part, const Rect& rect) {
    const auto place = [&](Vec2 point) {
        // `std::lerp` is exact at 0 and 1, so a piece that reaches the edge of `part` ends exactly
        // on the edge of `rect`. With `part` from 0 to 1 and `rect` from 100 to 300, a piece from
        // 0.25 to 0.5 lies from 150 to 200. `part` must not be empty, as its size divides.
        return Vec2{std::lerp(rect.min.x, rect.max.x, (point.x - part.min.x) / part.Size().x),
                    std::lerp(rect.min.y, rect.max.y, (point.y - part.min.y) / part.Size().y)};
    };
    return {place(piece.min), place(piece.max)};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::array<std::uint8_t, 4> TintOf(const Paint& paint) {
    const auto toByte = [](float value) {
        return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
    };
    const Color& color = paint.color;
    const float alpha = Clamp01(color.a);
    // The colour is multiplied by its alpha: red at half alpha becomes 128, 0, 0, 128. Additive
    // paint keeps that colour but stores an alpha of 0.
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
            toByte(paint.material == Material::Additive ? 0 : alpha)};
}

}

void FrameBuilder::Begin() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _masks.clear();
    _firstOpenBatch = 0;
    _drawingMask = _usesMasks = _windowCovered = false;

    const Screen& screen = GetScreen();
    _canvas = _clip = screen.CanvasRect();
    _pixelsPerUnit = screen.PixelsPerUnit();
    // Clip space is 2 wide with its origin in the middle. For a window 1000 pixels wide at 2
    // pixels a unit the factor is 0.004, so x = 250 lands on the right edge at 1.
    _toClipSpace = {2 * _pixelsPerUnit / screen.WindowSize().x,
                    2 * _pixelsPerUnit / screen.WindowSize().y};
}

float FrameBuilder::PixelsPerUnit(const Transform& transform) const {
    const auto squared = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
    // The more enlarged axis decides: a scale of 2 by 1 doubles the result. Comparing squares
    // leaves a single root to take.
    return _pixelsPerUnit * std::sqrt(std::max(squared(transform.xAxis), squared(transform.yAxis)));
}

void FrameBuilder::Quad(const Sprite& sprite, const Rect& rect, const Rect& part,
                        const Paint& paint) {
    if (!sprite || (paint.color.a < FaintestAlpha && !_drawingMask)) return;
    const Rect world = paint.transform.Bounds(rect);
    if (!IsInView(world)) return;

    // The axis that is shrunk less decides, so that nothing is blurred for the other's sake.
    const Vec2 source = sprite.PixelSize() * part.Size();
    // Source pixels for each unit of the rectangle: 200 by 100 pixels over 50 by 50 units give 4
    // and 2, so 2 counts. Dividing by the pixels per unit below turns this into source pixels for
    // each screen pixel.
    const float shrink =
        std::min(std::abs(source.x / rect.Size().x), std::abs(source.y / rect.Size().y));
    const TextureRegion region =
        _textures.Find(sprite.Data(), shrink / PixelsPerUnit(paint.transform), paint.color.a);
    if (region.texture == 0) return;
    const bool solid =
        region.opaque && paint.color.a >= 1 &&
        (paint.material == Material::Normal || paint.material == Material::Grayscale);
    // Must run before this quad is added, since it empties the lists. Only the part inside the
    // clip hides anything, and for a turned quad `world` would be larger than what is painted.
    if (solid && IsUpright(paint.transform)) DropHiddenBy(world.Intersection(_clip));
    // Turned pieces would not meet exactly.
    if (region.inked.empty() || part.IsEmpty() || !IsUpright(paint.transform)) {
        return AddQuad(region, rect, part, paint);
    }
    for (const Rect& area : region.inked) {
        const Rect piece = area.Intersection(part);
        if (!piece.IsEmpty()) AddQuad(region, PlaceOf(piece, part, rect), piece, paint);
    }
}

void FrameBuilder::DropHiddenBy(const Rect& world) {
    // Under a mask the quad may not show everywhere, and `_masks` holds batch numbers that
    // emptying the list would make wrong.
    if (!_masks.empty() || !Covers(world, _canvas)) return;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // Has to fall back together with the batches, or `AddPolygon` would look for a last batch in
    // an empty list.
    _firstOpenBatch = 0;
    _usesMasks = false;
    // Undoes `_toClipSpace` to get half the window in canvas units: a factor of 0.004 gives 250.
    // The window is tested apart from the canvas, as covering one need not cover the other.
    const Vec2 windowCorner{1 / _toClipSpace.x, 1 / _toClipSpace.y};
    _windowCovered = Covers(world, {-windowCorner, windowCorner});
}

void FrameBuilder::Triangles(const Sprite& sprite, std::span<const SpriteVertex> vertices,
                             const Paint& paint) {
    if (!sprite || (paint.color.a < FaintestAlpha && !_drawingMask)) return;
    float area = 0;
    float sourceArea = 0;
    // One or two vertices left over at the end make no triangle and are ignored, here and in the
    // loop below.
    for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
        const SpriteVertex* corner = &vertices[first];
        area += std::abs(Cross(corner[1].position - corner[0].position,
                               corner[2].position - corner[0].position));
        sourceArea += std::abs(Cross(corner[1].uv - corner[0].uv, corner[2].uv - corner[0].uv));
    }
    // Also catches a list without triangles, and keeps the division below from dividing by 0.
    if (area == 0) return;
    const Vec2 pixels = sprite.PixelSize();
    // Both sums are twice the true area, which cancels out, and the root turns a ratio of areas
    // into one of lengths. A whole 100 by 100 pixel sprite over 50 by 50 units gives sqrt(2 *
    // 10000 / 5000) = 2 source pixels a unit.
    const float shrink = std::sqrt(sourceArea * pixels.x * pixels.y / area);
    const TextureRegion region =
        _textures.Find(sprite.Data(), shrink / PixelsPerUnit(paint.transform), paint.color.a);
    if (region.texture == 0) return;
    const Batch::State state = StateFor(region, paint);
    for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
        std::array<Corner, 3> corners;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const SpriteVertex& vertex = vertices[first + index];
            corners[index] = {paint.transform.Apply(vertex.position), region.uv.At(vertex.uv)};
        }
        AddClipped(corners, state, paint);
    }
}

void FrameBuilder::Text(const TextLayout& text, Vec2 corner, const Paint& paint) {
    if (paint.color.a < FaintestAlpha || paint.transform.Determinant() == 0) return;
    // All outlines go first, so that none covers a neighbouring letter.
    if (text.Data().outline > 0) AddGlyphs(text, corner, paint, true);
    AddGlyphs(text, corner, paint, false);
    Paint picturePaint = paint;
    for (const auto& [sprite, rect, alpha] : text.Data().pictures) {
        picturePaint.color = Color().WithAlpha(paint.color.a * alpha);
        Quad(sprite, {rect.min + corner, rect.max + corner}, WholePicture, picturePaint);
    }
}

void FrameBuilder::AddGlyphs(const TextLayout& text, Vec2 corner, const Paint& paint,
                             bool outlines) {
    const TextLayout::Shaped& shaped = text.Data();
    const float em = shaped.fontSize;
    // Glyphs are fetched for their size on screen, with the outline as a share of the font size: a
    // size of 20 at 2 pixels a unit asks for 40, and an outline of 1 for 0.05.
    const GlyphSize size =
        GlyphSize::For(em * PixelsPerUnit(paint.transform), outlines ? shaped.outline / em : 0);
    Paint glyphPaint = paint;
    for (const auto& glyph : shaped.glyphs) {
        const GlyphRegion& region = _textures.Find(glyph.index, size);
        if (region.texture == 0) continue;
        // The paint's alpha is set to 1 here because the next line multiplies by it; otherwise
        // half alpha would come out as a quarter.
        const Color color =
            outlines ? shaped.outlineColor : glyph.color.value_or(paint.color.WithAlpha(1));
        glyphPaint.color = color.WithAlpha(color.a * glyph.alpha * paint.color.a);
        const Vec2 pen = corner + glyph.pen;
        // The bounds are in font sizes from the pen, hence the factor `em`.
        AddQuad(region, {pen + region.bounds.min * em, pen + region.bounds.max * em}, WholePicture,
                glyphPaint);
    }
}

void FrameBuilder::BeginMask() {
    _masks.push_back({_batches.size(), _batches.size()});
    // Closes the batch before it, so that the mask's range begins with a batch of its own.
    _firstOpenBatch = _batches.size();
    _drawingMask = _usesMasks = true;
}

void FrameBuilder::EndMask() {
    // The range ends before the next batch, and what is drawn from here on cannot join it.
    _masks.back().endBatch = _firstOpenBatch = _batches.size();
    _drawingMask = false;
}

void FrameBuilder::PopMask() {
    const Mask mask = _masks.back();
    _masks.pop_back();
    for (std::size_t index = mask.firstBatch; index < mask.endBatch; ++index) {
        // A copy, since adding to the list may move its elements. It draws the same indices again,
        // so no vertices are added.
        Batch removal = _batches[index];
        removal.state.kind = BatchKind::RemoveMask;
        // The shape was added at the depth around the mask and is removed at the depth within it:
        // a mask added at 0 is removed at 1.
        ++removal.state.maskDepth;
        _batches.push_back(removal);
    }
    // An extended batch has to end where the index list ends, but the removals point at older
    // indices, so they must stay closed.
    _firstOpenBatch = _batches.size();
}

Batch::State FrameBuilder::StateFor(const TextureRegion& region, const Paint& paint) const {
    const int depth = static_cast<int>(_masks.size());
    // The mask being drawn is already in `_masks`, so the first one has depth 1 and is added at 0.
    if (_drawingMask) return {BatchKind::AddMask, region.texture, depth - 1, true};
    BatchKind kind = BatchKind::Blended;
    if (paint.material == Material::Grayscale) kind = BatchKind::Grayscale;
    if (paint.material == Material::Normal && region.opaque && paint.color.a >= 1) {
        kind = BatchKind::Opaque;
    }
    // Outside the innermost of two masks means depth 1, which still keeps to the outer one.
    // Without a mask `outsideMask` has no effect.
    return {kind, region.texture, paint.outsideMask && depth > 0 ? depth - 1 : depth, depth > 0};
}

void FrameBuilder::AddQuad(const TextureRegion& region, const Rect& rect, const Rect& part,
                           const Paint& paint) {
    const Rect uv{region.uv.At(part.min), region.uv.At(part.max)};
    const Transform& transform = paint.transform;
    // The corners go round the rectangle in order, as cutting and the fan of triangles need.
    const std::array<Corner, 4> corners{{
        {transform.Apply(rect.min), uv.min},
        {transform.Apply({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}},
        {transform.Apply(rect.max), uv.max},
        {transform.Apply({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}},
    }};
    AddClipped(corners, StateFor(region, paint), paint);
}

void FrameBuilder::AddClipped(std::span<const Corner> polygon, const Batch::State& state,
                              const Paint& paint) {
    const auto isInside = [this](const Corner& corner) { return _clip.Contains(corner.position); };
    // A polygon wholly inside the clip skips the four cuts.
    if (std::all_of(polygon.begin(), polygon.end(), isInside)) {
        return AddPolygon(polygon, state, paint);
    }
    Polygon cut = Cut(polygon, Axis::Horizontal, _clip.min.x, 1);
    cut = Cut(cut.Span(), Axis::Horizontal, _clip.max.x, -1);
    cut = Cut(cut.Span(), Axis::Vertical, _clip.min.y, 1);
    cut = Cut(cut.Span(), Axis::Vertical, _clip.max.y, -1);
    // Fewer than three corners enclose nothing, as when the polygon lies wholly outside the clip.
    if (cut.count >= 3) AddPolygon(cut.Span(), state, paint);
}

void FrameBuilder::AddPolygon(std::span<const Corner> polygon, const Batch::State& state,
                              const Paint& paint) {
    // The first test also protects `back()` from an empty list.
    if (_batches.size() == _firstOpenBatch || _batches.back().state != state) {
        _batches.push_back({state, _indices.size(), 0});
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const auto tint = TintOf(paint);
    for (const Corner& corner : polygon) {
        // The tint goes with each vertex, so shapes of different colours can share a batch.
        _vertices.push_back({corner.position * _toClipSpace, corner.uv, tint});
    }
    // A fan around the first corner: four corners give 0 1 2 and 0 2 3, five give three triangles.
    // This holds for convex polygons, and cutting a convex one leaves it convex.
    for (std::uint32_t last = first + 2; last < _vertices.size(); ++last) {
        _indices.push_back(first);
        _indices.push_back(last - 1);
        _indices.push_back(last);
    }
    _batches.back().indexCount = _indices.size() - _batches.back().firstIndex;
}

}
