// The bet selector, whose bets grow with the player's energy, and the label that floats up from it.
#pragma once

#include <span>

#include "core/wallet/wallet.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace quorral::slot_machine {

/// A bet stays selected when the energy falls below its threshold, until the next click.
class BetButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// In ascending order.
    std::span<const int> CurrentBets() const;
    int BetValue() const { return _betValue; }
    void SetBlocked(bool blocked) { _blocked = blocked; }
    void UpdateView() { label->SetText(FormatText(labelTextTemplate, _betValue)); }

    Event<int> BetUpdatedEvent;

private:
    void OnCreated() override;
    void SelectNextBet();

    Ref<Button> button;
    Ref<Label> label;
    std::string labelTextTemplate = "{0}";

    int _betValue = 0;
    bool _blocked = false;
    ManagerReference<QuorralWallet> _wallet;
};

class BetChangeView : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnBetUpdated(int bet);

    Ref<BetButton> betButton;
    Ref<Label> betChangeLabel;
    Term betChangeTextTemplate;
    int superBetValue = 50;
    Term superBetChangeTextTemplate;
    Vec2 betChangeStartPosition;
    Vec2 betChangeEndPosition;
    Ref<CanvasGroup> betChangeCanvasGroup;

    Sequence _sequence;
};

}
