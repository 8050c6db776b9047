// Rewards that an animation pays out part of the way through, and that must not be lost with it.
#pragma once

#include "engine/scene/component.h"

namespace quorral::ui {

/// Answers the call that pays. `pay` runs exactly once: at the first such call, or else when the
/// owner's node is destroyed or the game quits.
///
///     NewSequence().Append(Fly(...)).Call(Owe(*this, [=, this] { _wallet->Increase...; }));
Action Owe(Component& owner, std::function<void()> pay);
/// The same, but it is also paid when the application pauses, after which it may be killed. Only
/// for a reward that is already fixed.
Action OweUntilPause(Component& owner, std::function<void()> pay);

/// Holds what the components of its node owe. `Owe` adds it.
class PayoutGuard : public Component {
public:
    Action Add(std::function<void()> pay);
    Action AddUntilPause(std::function<void()> pay);

private:
    using Debt = std::shared_ptr<std::function<void()>>;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SettleAll(); }
    void OnDestroyed() override { SettleAll(); }
    void SettleAll();

    std::vector<Debt> _debts;
    std::vector<Action> _dueAtPause;
};

}
