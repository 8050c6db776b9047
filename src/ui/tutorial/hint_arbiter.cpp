/*
 * Chooses which hints point: among the claims in the topmost layer, those with the lowest order.
 * Claims and covers report to the arbiter as their nodes are activated and deactivated, and each
 * report, late update and scene change runs Refresh, which works out the choice from scratch. It
 * compares TopLayer, the window or scene on top, with LayerOf, the one a claim belongs to.
 */
#include "ui/tutorial/hint_arbiter.h"

#include <algorithm>
#include <climits>

#include "core/windows/window.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/scenes.h"

namespace quorral::ui {
namespace {

HintArbiter* FindArbiter() {
    return ManagersHolder::FindManager<HintArbiter>();
}

/// The window that the node is in, else the root of its scene (or of the nodes kept across them).
const Node* LayerOf(const Node& node) {
    if (const Window* window = node.GetInParents<Window>()) return &window->GetNode();
    // Climbs to the node just below the canvas root, or to one without a parent.
    const Node* layer = &node;
    while (layer->Parent() && layer->Parent() != &CanvasRoot()) layer = layer->Parent();
    return layer;
}

template <class T>
void Forget(std::vector<Ref<T>>& list, const T& item) {
    // Dropping an entry before it is added again keeps a list free of duplicates, and dead
    // references go with it.
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry.Get() == &item; });
}

}

void HintClaim::Describe(Fields& fields) {
    CanvasGroup::Describe(fields);
    fields.Add("order", order);
}

void HintClaim::SetShown(bool shown) {
    _shown = shown;
    SetAlpha(shown ? 1.f : 0.f);
    SetBlocksRaycasts(shown);
}

void HintClaim::OnActivated() {
    // Without an arbiter nothing holds the hint back, since _shown starts as true.
    if (HintArbiter* arbiter = FindArbiter()) arbiter->Claim(*this);
}

void HintClaim::OnDeactivated() {
    if (HintArbiter* arbiter = FindArbiter()) arbiter->Drop(*this);
}

void HintCover::OnActivated() {
    if (HintArbiter* arbiter = FindArbiter()) arbiter->Cover(*this);
}

void HintCover::OnDeactivated() {
    if (HintArbiter* arbiter = FindArbiter()) arbiter->Uncover(*this);
}

std::vector<const HintClaim*> HintArbiter::ShownClaims() const {
    std::vector<const HintClaim*> shown;
    for (const Ref<HintClaim>& claim : _claims) {
        if (claim && claim->IsShown()) shown.push_back(claim.Get());
    }
    return shown;
}

void HintArbiter::OnCreated() {
    ManagersHolder::AddManager(*this);
    // Scenes change after the late updates, just before the frame is drawn.
    Scenes().LoadedEvent.Subscribe(this, [this](const std::string&) { Refresh(); });
    Scenes().UnloadedEvent.Subscribe(this, [this](const std::string&) { Refresh(); });
}

void HintArbiter::Claim(HintClaim& claim) {
    Forget(_claims, claim);
    _claims.emplace_back(claim);
    // Hidden until its turn is decided, so that it never shows for a frame beside another.
    claim.SetShown(false);
    Refresh();
}

void HintArbiter::Drop(HintClaim& claim) {
    Forget(_claims, claim);
    // Restores the state a claim starts in, so that a later activation without an arbiter does not
    // leave it transparent.
    claim.SetShown(true);
    Refresh();
}

void HintArbiter::Cover(HintCover& cover) {
    Forget(_covers, cover);
    _covers.emplace_back(cover);
    Refresh();
}

void HintArbiter::Uncover(HintCover& cover) {
    Forget(_covers, cover);
    Refresh();
}

void HintArbiter::Refresh() {
    // The loops below dereference every claim, so dead references have to go first.
    std::erase_if(_claims, [](const Ref<HintClaim>& claim) { return !claim; });
    const Node* top = TopLayer();
    // What is kept across scenes lies above them, beside the topmost one.
    const bool screenOnTop = top && !top->Get<Window>();
    const auto inView = [&](const HintClaim& claim) {
        const Node* layer = LayerOf(claim.GetNode());
        return top && (layer == top || (screenOnTop && layer == &Scenes().Kept()));
    };
    // With orders 3, 1 and 1 in view and 0 out of view, first is 1 and both ones point. With none
    // in view it stays INT_MAX and all are hidden.
    int first = INT_MAX;
    for (const Ref<HintClaim>& claim : _claims) {
        if (inView(*claim)) first = std::min(first, claim->Order());
    }
    for (const Ref<HintClaim>& claim : _claims) {
        claim->SetShown(inView(*claim) && claim->Order() == first);
    }
}

const Node* HintArbiter::TopLayer() const {
    if (const auto* windows = ManagersHolder::FindManager<WindowsManager>()) {
        // Later children lie above earlier ones, so the search runs from the back; a window being
        // destroyed no longer counts.
        const std::vector<Node*> children = windows->GetNode().Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if ((*child)->Get<Window>() && (*child)->IsActive() && !(*child)->IsBeingDestroyed()) {
                return *child;
            }
        }
    }
    // Asked only after the windows, so a cover silences the screen's hints but not those of an
    // open window.
    if (std::ranges::any_of(_covers, [](const Ref<HintCover>& cover) { return bool(cover); })) {
        return nullptr;
    }
    const std::vector<std::string> scenes = Scenes().LoadedNames();
    return scenes.empty() ? nullptr : Scenes().Find(scenes.back());
}

}
