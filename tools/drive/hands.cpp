#include "drive/hands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/registry/managers_holder.h"
#include "core/windows/window.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/tutorial/hint_arbiter.h"

namespace quorral::drive {
namespace {

constexpr std::string_view HandSprite = "Kit/hand";
constexpr float Faintest = 0.01f;
/// In canvas units: what touches the edge of a text lies beside it, not on it.
constexpr float Touching = 1;

/// The drawn parts of the hand's picture, in fractions of it from its top left: the finger, the
/// palm and the cuff. The corners beside the finger and the cuff are clear.
constexpr Rect HandParts[] = {
    {{0.24f, 0}, {0.52f, 0.37f}}, {{0.02f, 0.23f}, {1, 0.87f}}, {{0.44f, 0.7f}, {0.96f, 0.92f}}};

using Quad = std::array<Vec2, 4>;

Quad PartOf(const CanvasItem& hand, const Rect& part) {
    const Rect& rect = hand.rect;
    const Vec2 size = rect.Size();
    const float left = rect.min.x + size.x * part.min.x;
    const float right = rect.min.x + size.x * part.max.x;
    const float top = rect.max.y - size.y * part.min.y;
    const float bottom = rect.max.y - size.y * part.max.y;
    return {hand.transform.Apply({left, bottom}), hand.transform.Apply({right, bottom}),
            hand.transform.Apply({right, top}), hand.transform.Apply({left, top})};
}

bool Inside(const Quad& quad, const Rect& rect) {
    // Rounding leaves a hand that is drawn to the very edge a hair beyond it.
    const Rect loose{rect.min - Vec2{Touching, Touching}, rect.max + Vec2{Touching, Touching}};
    return std::ranges::all_of(quad, [&](Vec2 corner) { return loose.Contains(corner); });
}

/// Whether a convex quad and an upright rectangle share more than an edge: they do unless one of
/// their sides' directions separates them.
bool Overlaps(const Quad& quad, const Rect& rect) {
    if (rect.IsEmpty()) return false;
    const Quad box{rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
    const auto separates = [&](Vec2 axis) {
        const float length = axis.Length();
        if (length == 0) return false;
        const auto span = [&](const Quad& shape) {
            float low = INFINITY, high = -INFINITY;
            for (const Vec2 corner : shape) {
                const float along = (corner.x * axis.x + corner.y * axis.y) / length;
                low = std::min(low, along);
                high = std::max(high, along);
            }
            return std::pair{low, high};
        };
        const auto [quadLow, quadHigh] = span(quad);
        const auto [boxLow, boxHigh] = span(box);
        return quadHigh <= boxLow + Touching || boxHigh <= quadLow + Touching;
    };
    if (separates({1, 0}) || separates({0, 1})) return false;
    for (std::size_t side = 0; side < quad.size(); ++side) {
        const Vec2 along = quad[(side + 1) % quad.size()] - quad[side];
        if (separates({-along.y, along.x})) return false;
    }
    return true;
}

bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

bool IsSeen(const CanvasItem& item) {
    return item.role == CanvasItem::Role::Draw && item.alpha * item.graphic->Alpha() > Faintest;
}

const Window* WindowOf(const Node& node) {
    return node.GetInParents<Window>();
}

std::vector<std::string> Check(const ui::HintClaim& claim, const CanvasItem& hand,
                               std::vector<CanvasItem>& items) {
    std::vector<Quad> parts;
    for (const Rect& part : HandParts) parts.push_back(PartOf(hand, part));
    const auto outOf = [&](const Rect& rect) {
        return std::ranges::any_of(parts, [&](const Quad& part) { return !Inside(part, rect); });
    };
    const bool inView = std::ranges::any_of(parts, [&](const Quad& part) {
        return Overlaps(part, hand.clip.Intersection(GetScreen().CanvasRect()));
    });
    if (!inView) return {};

    const std::string name = claim.GetNode().Path();
    std::vector<std::string> faults;
    if (outOf(GetScreen().CanvasRect())) {
        faults.push_back(name + ": off the screen");
    } else if (outOf(hand.clip)) {
        faults.push_back(name + ": cut off");
    }
    // A window's hint answers for the texts of its window, and the screen's for those outside any
    // window, since those point only while none is open.
    const Window* window = WindowOf(claim.GetNode());
    for (CanvasItem& item : items) {
        auto* label = dynamic_cast<Label*>(item.graphic);
        if (!label || label->Text().empty() || !IsSeen(item)) continue;
        if (WindowOf(label->GetNode()) != window) continue;
        const Rect text = item.transform.Bounds(label->TextRect(item.rect)).Intersection(item.clip);
        if (std::ranges::any_of(parts, [&](const Quad& part) { return Overlaps(part, text); })) {
            faults.push_back(fmt::format("{}: over '{}'", name, StripTags(label->Text())));
        }
    }
    return faults;
}

}

std::vector<std::string> StrayHands() {
    const auto* arbiter = ManagersHolder::FindManager<ui::HintArbiter>();
    if (!arbiter) return {};
    std::vector<CanvasItem> items = FlattenCanvas();
    std::vector<std::string> faults;
    for (const ui::HintClaim* claim : arbiter->ShownClaims()) {
        for (const CanvasItem& item : items) {
            const auto* image = dynamic_cast<const Image*>(item.graphic);
            if (!image || image->GetSprite().Name() != HandSprite || !IsSeen(item)) continue;
            if (!IsWithin(image->GetNode(), claim->GetNode())) continue;
            for (std::string& fault : Check(*claim, item, items))
                faults.push_back(std::move(fault));
        }
    }
    return faults;
}

}
