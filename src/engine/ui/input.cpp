/*
 * Finds the node that a press at a world point reaches, and lists the controls and texts in view.
 * These queries start from a fresh FlattenCanvas. RaycastItems turns the items into hits, and the
 * first hit's node, or else its nearest ancestor with an enabled handler, takes the press.
 * ReachableTargets puts the same question to trial points, so its answer agrees with what a press
 * there would do.
 */
#include "engine/ui/input.h"

#include <set>

#include "engine/base/service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/input_queue.h"
#include "engine/ui/label.h"

namespace quorral::inline engine {
namespace {

using Items = std::vector<CanvasItem>;

bool IsTouchable(const CanvasItem& item) {
    // A mask's graphic can be touched through its PushMask item even when it is not shown.
    return item.role != CanvasItem::Role::PopMask && item.takesTouches &&
           item.graphic->IsTouchable();
}

std::vector<RaycastHit> RaycastItems(const Items& items, Vec2 world) {
    std::vector<std::pair<Raycaster*, std::vector<RaycastHit>>> byRaycaster;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!IsTouchable(*item) || !item->clip.Contains(world)) continue;
        const Vec2 local = item->transform.Inverse().Apply(world);
        if (!item->graphic->TouchRect(item->rect).Contains(local)) continue;
        // Only neighbours share a group: hits of A, none, A make three groups and call A twice,
        // which keeps the groups front to back.
        if (byRaycaster.empty() || byRaycaster.back().first != item->raycaster) {
            byRaycaster.push_back({item->raycaster, {}});
        }
        const int priority = item->raycaster ? item->raycaster->Priority() : 0;
        byRaycaster.back().second.push_back({&item->graphic->GetNode(), priority});
    }

    std::vector<RaycastHit> hits;
    for (const auto& [raycaster, own] : byRaycaster) {
        if (raycaster) {
            raycaster->Raycast(own, hits);
        } else {
            hits.insert(hits.end(), own.begin(), own.end());
        }
    }
    // Stable, so that hits of equal priority stay front to back: 0, 2, 0 becomes 2, 0, 0 with the
    // zeros in their old order.
    std::ranges::stable_sort(hits, std::greater(), &RaycastHit::priority);
    return hits;
}

template <class Test>
bool HasHandler(const Node& node, Test test) {
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && handler->IsEnabled() && test(*handler);
    });
}

Node* NearestHandlerNode(Node* node) {
    while (node && !HasHandler(*node, [](const PointerHandler&) { return true; })) {
        node = node->Parent();
    }
    return node;
}

Node* HandlerNodeAt(const Items& items, Vec2 world) {
    const std::vector<RaycastHit> hits = RaycastItems(items, world);
    // Only the first hit counts: a touchable graphic with no handler at or above it blocks those
    // beneath and gives null.
    return hits.empty() ? nullptr : NearestHandlerNode(hits.front().node);
}

/// Tries the middle of the item's visible part, then a grid over it.
std::optional<Vec2> ReachablePoint(const Items& items, const CanvasItem& item, const Node* node) {
    static constexpr float Fractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    const Rect area = item.transform.Bounds(item.rect).Intersection(item.clip);
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            // A point covered by another control yields that control's node, and the next of the
            // 25 points is tried.
            if (HandlerNodeAt(items, area.At({x, y})) == node) return area.At({x, y});
        }
    }
    return std::nullopt;
}

std::vector<Label*> VisibleLabels(const Items& items) {
    constexpr float Faintest = 0.01f;
    std::vector<Label*> labels;
    for (const CanvasItem& item : items) {
        auto* label = dynamic_cast<Label*>(item.graphic);
        // The item's alpha comes from the groups and lacks the label's own, hence the product.
        if (label && !label->Text().empty() && item.alpha * label->Alpha() > Faintest) {
            labels.push_back(label);
        }
    }
    return labels;
}

}

bool PointerHandler::IsInteractable() const {
    // Starts at the handler's own node; one enabled group that refuses is enough, however far up.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

void PointerHandler::OnBuilt() {
    // Hits are found on graphics only, so a node without one gets a TouchArea.
    Graphic* graphic = GetNode().Get<Graphic>();
    (graphic ? *graphic : GetNode().Add<TouchArea>()).SetTouchable(true);
}

void Raycaster::JoinCanvas(CanvasParts& parts) {
    parts.raycaster = this;
}

void Raycaster::Raycast(const std::vector<RaycastHit>& own,
                        std::vector<RaycastHit>& results) const {
    results.insert(results.end(), own.begin(), own.end());
}

std::vector<RaycastHit> Raycast(Vec2 world) {
    return RaycastItems(FlattenCanvas(), world);
}

Node* HandlerNodeAt(Vec2 world) {
    return HandlerNodeAt(FlattenCanvas(), world);
}

bool IsAnyInputHeld() {
    return Service<InputQueue>().IsAnyHeld();
}

std::vector<TouchTarget> ReachableTargets() {
    Items items = FlattenCanvas();
    // Collected before the untouchable items go, since a label need not be touchable to name its
    // control.
    const std::vector<Label*> labels = VisibleLabels(items);
    std::erase_if(items, [](const CanvasItem& item) { return !IsTouchable(item); });

    std::vector<TouchTarget> targets;
    std::set<const Node*> found;
    for (const CanvasItem& item : items) {
        Node* node = NearestHandlerNode(&item.graphic->GetNode());
        if (!node || found.contains(node)) continue;
        const auto refuses = [](const PointerHandler& it) { return !it.IsInteractable(); };
        // One enabled handler that refuses rules out the whole node.
        if (HasHandler(*node, refuses)) continue;
        const std::optional<Vec2> point = ReachablePoint(items, item, node);
        // The node is not yet marked as found, so a later graphic that leads to it may still offer
        // a free point.
        if (!point) continue;

        std::string text;
        for (const Label* label : labels) {
            // A label counts for its nearest handler alone: the text of a button inside a
            // draggable list goes to the button, not to the list.
            if (NearestHandlerNode(&label->GetNode()) != node) continue;
            text += (text.empty() ? "" : " ") + StripTags(label->Text());
        }
        found.insert(node);
        targets.push_back({node, *point, std::move(text)});
    }
    return targets;
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (Label* label : VisibleLabels(FlattenCanvas())) {
        texts.push_back({&label->GetNode(), StripTags(label->Text()), label->Overflows()});
    }
    return texts;
}

}
