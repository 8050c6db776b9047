/*
 * Flattens the tree into a list of items, back to front, which drawing reads forwards and the hit
 * test backwards. Walk goes down from the root and passes its state by value, so that what a node
 * changes reaches its subtree but not its siblings. Items land in the current layer, and
 * SortingContext joins the layers by their order at the end. No list is kept between calls:
 * FlattenCanvas walks the tree anew.
 */
#include "engine/ui/canvas_walk.h"

#include <deque>

#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace quorral::inline engine {
namespace {

using Items = std::vector<CanvasItem>;
using Role = CanvasItem::Role;

/// The items of one isolating canvas, in a layer for itself and one for each override inside it.
class SortingContext {
public:
    Items& AddLayer(int order) { return _layers.emplace_back(order, Items()).second; }

    void AppendTo(Items& items) {
        // Stable, so that layers of equal order stay in the order in which the walk met them.
        std::ranges::stable_sort(_layers, {}, &Layer::first);
        for (const auto& [order, layer] : _layers) {
            items.insert(items.end(), layer.begin(), layer.end());
        }
    }

private:
    using Layer = std::pair<int, Items>;
    // A deque, because Visit holds a reference to one layer while nodes below add more, and a
    // vector would move its elements as it grows.
    std::deque<Layer> _layers;
};

class Walk {
public:
    explicit Walk(Rect canvas) : _canvas(canvas) {}

    /// `state` comes as the parent's.
    void Visit(const Node& node, CanvasItem state, SortingContext& context, Items* layer) const {
        if (!node.IsActiveSelf()) return;
        // The transform needs the parent's rectangle, so it is computed before that is replaced.
        state.transform = state.transform * node.TransformIn(state.rect);
        state.rect = node.RectIn(state.rect);
        // A node scaled to 0 shows nothing, and the hit test needs the inverse of the transform.
        if (state.transform.Determinant() == 0) return;

        CanvasParts parts;
        for (const auto& component : node.Components()) {
            if (component->IsEnabled()) component->JoinCanvas(parts);
        }
        state.graphic = parts.graphic;
        if (parts.raycaster) state.raycaster = parts.raycaster;
        if (parts.group) {
            state.alpha *= parts.group->Alpha();
            state.takesTouches &= parts.group->BlocksRaycasts();
        }
        if (parts.canvas && parts.canvas->OverridesSorting()) {
            layer = &context.AddLayer(parts.canvas->SortingOrder());
            state.clip = _canvas;
        }

        if (parts.canvas && parts.canvas->Isolates()) {
            // An override of 100 inside a window of order 1 still lies below an outside canvas of
            // order 2, as the inner layers are joined into the window's own.
            SortingContext inner;
            VisitContent(node, parts, state, inner, inner.AddLayer(0));
            inner.AppendTo(*layer);
        } else {
            VisitContent(node, parts, state, context, *layer);
        }
    }

private:
    void VisitContent(const Node& node, const CanvasParts& parts, CanvasItem state,
                      SortingContext& context, Items& layer) const {
        // Copies the state as it is at the call, so the node's own graphic keeps the clip that
        // came from above.
        const auto add = [&](Role role) { layer.emplace_back(state).role = role; };
        const bool masks = parts.mask && parts.graphic;
        if (parts.graphic && (!masks || parts.mask->ShowsGraphic()) && IsInView(state)) {
            add(Role::Draw);
        }
        if (parts.clips) {
            state.clip = state.clip.Intersection(state.transform.Bounds(state.rect));
            // Leaving before PushMask keeps pushes and pops paired.
            if (state.clip.Size().x < Sliver || state.clip.Size().y < Sliver) return;
        }
        if (masks) add(Role::PushMask);
        for (int i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i), state, context, &layer);
        if (masks) add(Role::PopMask);
    }

    static bool IsInView(const CanvasItem& item) {
        return item.graphic->DrawsBeyondRect() ||
               !item.transform.Bounds(item.rect).Intersection(item.clip).IsEmpty();
    }

    /// What rounding can leave in view of a page that lies beside the canvas.
    static constexpr float Sliver = 0.1f;

    Rect _canvas;
};

void DrawItem(DrawList& list, const CanvasItem& item, Color color) {
    Graphic& graphic = *item.graphic;
    const Paint paint{item.transform, color, graphic.GetMaterial(), graphic.DrawsOutsideMask()};
    RunHook(graphic, [&](Graphic&) { graphic.Draw(list, item.rect, paint); });
}

}

std::vector<CanvasItem> FlattenCanvas() {
    const Node& root = CanvasRoot();
    const Rect canvas = root.LocalRect();
    SortingContext context;
    Walk(canvas).Visit(root, {.clip = canvas}, context, &context.AddLayer(0));
    Items items;
    context.AppendTo(items);
    return items;
}

void DrawCanvas(DrawList& list) {
    Rect clip;
    for (const CanvasItem& item : FlattenCanvas()) {
        const Color color = item.graphic->GetColor();
        // Only Draw items are skipped. Without its PushMask a PopMask would have no partner, so a
        // transparent graphic still masks.
        if (item.role == Role::Draw && color.a * item.alpha <= 0) continue;
        if (clip != item.clip) list.SetClip(clip = item.clip);
        switch (item.role) {
            case Role::Draw: DrawItem(list, item, color.WithAlpha(color.a * item.alpha)); break;
            case Role::PushMask:
                list.BeginMask();
                DrawItem(list, item, {});
                list.EndMask();
                break;
            case Role::PopMask: list.PopMask(); break;
        }
    }
}

}
