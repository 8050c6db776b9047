/*
 * Arranges children in two passes: it splits them into lines and measures those, then hands each
 * line a band of the node and positions the children within it. In between, the node may take the
 * size that the content needs. Children's sizes are only read and their positions only written.
 */
#include "engine/ui/layout_group.h"

namespace quorral::inline engine {
namespace {

bool IsLaidOut(const Node& child) {
    // One side without stretch is enough to take part, so a child as wide as its parent but of
    // fixed height is still placed.
    const Vec2 stretch = child.AnchorMax() - child.AnchorMin();
    return child.IsActiveSelf() && !child.IsBeingDestroyed() &&
           (stretch.x == 0 || stretch.y == 0) && !child.Get<IgnoreLayout>();
}

/// Cuts a slice off the rectangle's left or top.
Rect TakeSlice(Rect& rest, Axis axis, float length, float gap) {
    Rect slice = rest;
    if (axis == Axis::Horizontal) {
        slice.max.x = rest.min.x + length;
        rest.min.x += length + gap;
    } else {
        // Y grows upwards, so the top is the maximum. From a rest of 0 to 100, a length of 30 with
        // a gap of 10 cuts off 70 to 100 and leaves 0 to 60.
        slice.min.y = rest.max.y - length;
        rest.max.y -= length + gap;
    }
    return slice;
}

Rect AlignedIn(const Rect& room, Vec2 size, Vec2 align) {
    // An align of 0 touches the minimum corner and 1 the maximum: 40 in a room of 100 at 0.5
    // starts at 30. An item larger than the room hangs over its edges.
    const Vec2 corner = room.min + (room.Size() - size) * align;
    return {corner, corner + size};
}

/// Adds one more item to the size of a run of items along an axis.
void Extend(Vec2& run, Vec2 item, Axis axis, float gap) {
    // Lengths add up along the axis and the largest counts across it: 30 by 10 and then 50 by 20,
    // in a row with a gap of 5, make 85 by 20.
    Along(run, axis) += gap + Along(item, axis);
    Along(run, Across(axis)) = std::max(Along(run, Across(axis)), Along(item, Across(axis)));
}

}

void LayoutGroup::Describe(Fields& fields) {
    fields.Add("axis", axis).Add("wrapAfter", wrapAfter).Add("spacing", spacing);
    fields.Add("padding", padding).Add("align", align).Add("spread", spread);
    fields.Add("fitWidth", fitWidth).Add("fitHeight", fitHeight).Add("minSize", minSize);
}

void LayoutGroup::AfterLayout() {
    const std::vector<Line> lines = SplitIntoLines();
    const Axis across = Across(axis);
    const float gap = Along(spacing, across);
    Vec2 content;
    for (const Line& line : lines) {
        Extend(content, Measure(line), across, &line == lines.data() ? 0 : gap);
    }

    Node& node = GetNode();
    const Vec2 needed = content + padding.Total();
    if (fitWidth || fitHeight) {
        node.SetSize({fitWidth ? std::max(needed.x, minSize.x) : node.Size().x,
                      fitHeight ? std::max(needed.y, minSize.y) : node.Size().y});
    }

    // Read after the resize above, so that the lines are placed in the new size.
    const Rect room = node.LocalRect().Inset(padding);
    // The content is stretched to the full room along the axis, which leaves only the other
    // direction to align here. Place aligns each line along the axis by itself.
    Along(content, axis) = Along(room.Size(), axis);
    Rect rest = AlignedIn(room, content, align);
    for (const Line& line : lines) {
        Place(line, TakeSlice(rest, across, Along(Measure(line), across), gap));
    }
}

std::vector<LayoutGroup::Line> LayoutGroup::SplitIntoLines() const {
    std::vector<Line> lines;
    for (Node* child : GetNode().Children()) {
        if (!IsLaidOut(*child)) continue;
        // A wrapAfter of 0 never matches, as a line already holds a child when it is compared.
        // Seven children with a wrapAfter of 3 give lines of 3, 3 and 1.
        if (lines.empty() || std::ssize(lines.back()) == wrapAfter) lines.emplace_back();
        lines.back().push_back(child);
    }
    return lines;
}

Vec2 LayoutGroup::Measure(const Line& line) const {
    Vec2 size;
    for (const Node* child : line) {
        Extend(size, child->Size(), axis, child == line.front() ? 0 : Along(spacing, axis));
    }
    return size;
}

void LayoutGroup::Place(const Line& line, const Rect& band) const {
    Rect rest = spread ? band : AlignedIn(band, Measure(line), align);
    // Lines are never empty, so the division holds. The share depends on the line's own count: in
    // a band of 300, three children get 100 each, but a single one in the last line gets all 300.
    // Spacing along the axis plays no part when spread.
    const float share = Along(band.Size(), axis) / line.size();
    for (Node* child : line) {
        const Vec2 size = child->Size();
        const Rect cell = spread ? TakeSlice(rest, axis, share, 0)
                                 : TakeSlice(rest, axis, Along(size, axis), Along(spacing, axis));
        // The child's pivot, not its corner, is what gets positioned, so the point is taken at the
        // pivot's share of the aligned rectangle.
        child->SetLocalPosition(AlignedIn(cell, size, align).At(child->Pivot()));
    }
}

}
