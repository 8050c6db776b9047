/*
 * Turns a sprite and the node's rectangle into quads or triangles. Draw picks the path: tiles,
 * nine slices, a radial fan, or one quad fitted to the rectangle. All but the fan go through
 * DrawCropped, which cuts away what FilledPart leaves out, so straight fills work alike in them.
 * Places in the sprite run from 0 to 1, starting at its lower left corner.
 */
#include "engine/ui/image.h"

#include <array>

namespace quorral::inline engine {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};

Vec2 Ratio(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}

/// Draws the piece of a stretched sprite part that lies within `visible`.
void DrawCropped(DrawList& list, const Sprite& sprite, const Rect& rect, const Rect& part,
                 const Rect& visible, const Paint& paint) {
    const Rect shown = rect.Intersection(visible);
    if (shown.IsEmpty()) return;
    // With a rectangle from 0 to 100 of which 0 to 50 is visible, the first half of the part is
    // shown, unsqueezed.
    const auto toPart = [&](Vec2 point) { return part.At(Ratio(point - rect.min, rect.Size())); };
    list.Quad(sprite, shown, {toPart(shown.min), toPart(shown.max)}, paint);
}

float StartAngle(FillOrigin origin) {
    // Left, Bottom, Right and Top give 180, 270, 360 and 450, so this rests on the order of the
    // enum.
    return 180 + 90 * static_cast<float>(origin);
}

/// Where a ray from the middle leaves the unit square.
Vec2 EdgePoint(float degrees) {
    const Vec2 ray = Vec2::FromAngle(degrees);
    // At 45 degrees both parts of the ray are about 0.71, and the factor 0.5 / 0.71 takes it to
    // the corner {1, 1}.
    return Whole.Center() + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", sprite).Add("fit", fit).Add("borderScale", borderScale);
    fields.Add("fill", fill).Add("fillOrigin", fillOrigin).Add("fillAmount", fillAmount);
    fields.Add("clockwise", clockwise);
}

void Image::OnBuilt() {
    Node& node = GetNode();
    if (!sprite || node.AnchorMin() != node.AnchorMax()) return;
    // A side that is not given follows from the other one and the sprite's shape.
    const Vec2 given = Ratio(node.SizeDelta(), sprite.Size());
    if (given.x != 0 && given.y != 0) return;
    // At least one of the two is 0, so the sum is the one given: a 200 by 100 sprite with a width
    // of 50 gets the factor 0.25 and becomes 50 by 25.
    const float factor = given.x + given.y;
    node.SetSizeDelta(sprite.Size() * (factor == 0 ? 1 : factor));
}

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite.Size());
}

void Image::SetFill(FillMethod method, FillOrigin origin) {
    fill = method;
    fillOrigin = origin;
}

void Image::Draw(DrawList& list, const Rect& rect, const Paint& paint) {
    if (!sprite || rect.IsEmpty()) return;
    if (fit == ImageFit::Tile) return DrawTiled(list, rect, paint);
    if (fit == ImageFit::Stretch && sprite.Border() != Insets() && fill != FillMethod::Radial) {
        return DrawSliced(list, rect, paint);
    }

    Rect drawn = rect;
    if (fit != ImageFit::Stretch) {
        const Vec2 ratio = Ratio(rect.Size(), sprite.Size());
        // For a 100 by 100 sprite in a rectangle of 200 by 100 the ratios are 2 and 1: Contain
        // draws 100 by 100, Cover 200 by 200. Both names refer into `ratio`, which must outlive
        // them.
        const auto [inside, covering] = std::minmax(ratio.x, ratio.y);
        const Vec2 half = sprite.Size() * ((fit == ImageFit::Contain ? inside : covering) / 2);
        drawn = {rect.Center() - half, rect.Center() + half};
    }
    if (fill == FillMethod::Radial) return DrawRadial(list, drawn, paint);
    // The fill is measured over what lies inside the rectangle, not over what Cover crops away.
    DrawCropped(list, sprite, drawn, Whole, FilledPart(drawn.Intersection(rect)), paint);
}

Rect Image::FilledPart(const Rect& rect) const {
    if (fill != FillMethod::Horizontal && fill != FillMethod::Vertical) return rect;
    const Axis axis = fill == FillMethod::Horizontal ? Axis::Horizontal : Axis::Vertical;
    // At 0.25 of a width of 200, 150 is empty: Left keeps 0 to 50, Right keeps 150 to 200.
    const float empty = Along(rect.Size(), axis) * (1 - fillAmount);
    Rect part = rect;
    if (fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top) {
        Along(part.min, axis) += empty;
    } else {
        Along(part.max, axis) -= empty;
    }
    return part;
}

void Image::DrawSliced(DrawList& list, const Rect& rect, const Paint& paint) const {
    const Insets border = sprite.Border();
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    // Borders that do not fit shrink together.
    const auto scaleFor = [&](float room, float needed) {
        // Borders of 30 and 30 in a room of 40 scale by 40 / 60 to 20 each, and the middle
        // vanishes. Without borders `needed` is 0, which never exceeds the room, so nothing is
        // divided by it.
        return needed * borderScale > room ? room / needed : borderScale;
    };
    const Vec2 scale{scaleFor(rect.Size().x, border.Total().x),
                     scaleFor(rect.Size().y, border.Total().y)};
    const std::array points{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array parts{Whole.min, Ratio(low, sprite.Size()),
                           Whole.max - Ratio(high, sprite.Size()), Whole.max};

    // Taken from the whole rectangle, so that the fill cuts across the slices instead of filling
    // each one.
    const Rect visible = FilledPart(rect);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [=](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
            };
            DrawCropped(list, sprite, cell(points), cell(parts), visible, paint);
        }
    }
}

void Image::DrawTiled(DrawList& list, const Rect& rect, const Paint& paint) const {
    const Vec2 tile = sprite.Size() * borderScale;
    const Rect visible = FilledPart(rect);
    for (float y = rect.min.y; y < rect.max.y; y += tile.y) {
        for (float x = rect.min.x; x < rect.max.x; x += tile.x) {
            DrawCropped(list, sprite, {{x, y}, Vec2{x, y} + tile}, Whole, visible, paint);
        }
    }
}

void Image::DrawRadial(DrawList& list, const Rect& rect, const Paint& paint) const {
    // A fan of wedges that each reach from the middle of a side to a corner.
    constexpr float Wedge = 45;
    const float sweep = 360 * fillAmount;
    const float direction = clockwise ? -1 : 1;
    std::vector<SpriteVertex> vertices;
    // A sweep of 108 gives wedges that end at 45, 90 and 108. Steps of 45 put each corner on the
    // edge of a wedge; a wider one could cut it off.
    for (float from = 0; from < sweep; from += Wedge) {
        vertices.push_back({rect.Center(), Whole.Center()});
        for (const float angle : {from, std::min(from + Wedge, sweep)}) {
            const Vec2 uv = EdgePoint(StartAngle(fillOrigin) + direction * angle);
            vertices.push_back({rect.At(uv), uv});
        }
    }
    list.Triangles(sprite, vertices, paint);
}

}
