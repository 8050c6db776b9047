// Lets one of the hints that the features want point at a time, and none under a window or a menu.
#pragma once

#include <vector>

#include "core/registry/managers_holder.h"
#include "engine/ui/canvas.h"

namespace quorral::ui {

/// A hint that its feature shows by activating this node. It points only when the arbiter gives it
/// its turn; until then it is transparent and lets touches through.
class HintClaim : public CanvasGroup {
public:
    void Describe(Fields& fields) override;

    /// Its place in the player's path: of the claims in view, those with the lowest order point.
    /// The parts of one hint share an order.
    int Order() const { return order; }
    bool IsShown() const { return _shown; }
    void SetShown(bool shown);

private:
    void OnActivated() override;
    void OnDeactivated() override;

    int order = 0;
    bool _shown = true;
};

/// Hides the hints of the screen below while its node is active, as the backdrop of a menu does.
class HintCover : public Component {
private:
    void OnActivated() override;
    void OnDeactivated() override;
};

/// Decides which claims point. A claim inside a window competes only with the others of that
/// window, and only while the window is on top; the screen's claims only while no window is open,
/// no cover is up, and their scene is the topmost one.
class HintArbiter : public Component, public IManager {
public:
    /// In the order in which they were claimed.
    std::vector<const HintClaim*> ShownClaims() const;

    void Claim(HintClaim& claim);
    void Drop(HintClaim& claim);
    void Cover(HintCover& cover);
    void Uncover(HintCover& cover);
    /// Runs in every late update, so that windows that come and go are seen, and when a scene does.
    void Refresh();

private:
    void OnCreated() override;
    void LateUpdate() override { Refresh(); }

    const Node* TopLayer() const;

    std::vector<Ref<HintClaim>> _claims;
    std::vector<Ref<HintCover>> _covers;
};

}
