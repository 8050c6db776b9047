/*
 * Carries a spin from the press of the button to the end of its reward. The slot machine's state
 * changes drive it: Spinning starts the reels one after another, Stopping draws the reward and
 * lands them in turn, and Idle ends the ticking. After the last reel the reward passes through the
 * tutorial, which may hold it back, and on to the presenter for its kind. The finish callback
 * given to that presenter closes the spin and may schedule the next automatic one. A debt travels
 * with the reward, so that a spin cut short by quitting can still be credited.
 */
#include "slot_machine/screen/slot_machine_view.h"

#include "core/shop/packs_manager.h"
#include "slot_machine/raid/raid_animation.h"
#include "slot_machine/rewards/coins_particles_system.h"
#include "slot_machine/rewards/icon_animations.h"
#include "slot_machine/rewards/jackpot.h"
#include "slot_machine/rewards/winnings.h"
#include "slot_machine/screen/bet_button.h"
#include "slot_machine/screen/reel.h"
#include "slot_machine/screen/slot_tutorial.h"
#include "slot_machine/screen/slot_widgets.h"
#include "ui/shop/shortage.h"

namespace quorral::slot_machine {
namespace {

using Item = SlotMachineItem;

constexpr float ReelStartInterval = 0.1f;
constexpr float AutoSpinPause = 0.8f;

std::string Caption(std::string_view term, int value) {
    return FormatText(Localization::Localize(term), value);
}

}

void SlotMachineView::Describe(Fields& fields) {
    fields.Add("reels", reels).Add("spinButton", spinButton).Add("betButton", betButton);
    fields.Add("rewardView", rewardView).Add("coinsParticlesSystem", coinsParticlesSystem);
    fields.Add("slotMachineEnergyAnimation", slotMachineEnergyAnimation);
    fields.Add("slotMachineJackpotAnimation", slotMachineJackpotAnimation);
    fields.Add("slotMachineRaidAnimation", slotMachineRaidAnimation);
    fields.Add("slotMachineKeyAnimation", slotMachineKeyAnimation);
    fields.Add("slotMachineTournamentAnimation", slotMachineTournamentAnimation);
    fields.Add("slotMachineRoseAnimation", slotMachineRoseAnimation);
    fields.Add("slotMachineTutorial", slotMachineTutorial);
    fields.Add("winClip", winClip).Add("tripleClip", tripleClip);
    fields.Signal("onSpin", _spinEvent).Signal("onMiss", _missEvent);
    fields.Signal("onWin", _winEvent).Signal("onTriple", _tripleEvent);
}

void SlotMachineView::OnStarted() {
    spinButton->onClick.Subscribe(this, &SlotMachineView::StartSpin);
    spinButton->onAutoSpinClick.Subscribe(this, &SlotMachineView::StartAutoSpin);
    betButton->BetUpdatedEvent.Subscribe(this, [this](int bet) { _slotMachine->UpdateBet(bet); });
    // The machine gets the button's starting bet here, before any change of bet is reported.
    _slotMachine->UpdateBet(betButton->BetValue());
    _slotMachine->StateUpdatedEvent.Subscribe(this, &SlotMachineView::OnStateUpdated);
}

void SlotMachineView::FixedUpdate() {
    if (!_spinning) return;
    for (const Ref<Reel>& reel : reels) reel->Tick();
}

// Credits a reward that no presenter has taken over, including one that the tutorial still holds.
// The exchange empties _drawnReward, so a second call credits nothing.
void SlotMachineView::OnApplicationQuit() {
    // The bet is paid, so the spin counts even if its reels never stop.
    if (_spinning && !_drawnReward) _drawnReward = _slotMachine->GetReward();
    if (const auto reward = std::exchange(_drawnReward, {})) {
        CreditUnseen(*reward);
        _spinDebt.Paid();
    }
}

// Ignored while the reels turn, but allowed while earlier rewards are still being presented. If
// the machine refuses the spin, a manual press leads to the energy windows, while auto-spin just
// ends.
void SlotMachineView::StartSpin() {
    if (_spinning) return;
    if (_slotMachine->StartSpin()) {
        _spinDebt = OweSpin(_slotMachine->CurrentBet());
        return;
    }
    // Must come before StopAutoSpin, which raises onAutoSpinClick and so clears _autoSpin through
    // StartAutoSpin. In the other order the windows would also open when auto-spin runs dry.
    if (!_autoSpin) ShowOutOfEnergy();
    spinButton->StopAutoSpin();
}

void SlotMachineView::StartAutoSpin(bool active) {
    _autoSpin = active;
    // Its last step begins the stop, which therefore happens once however the spin is hurried.
    _startSequence.Complete();
    ScheduleAutoSpin();
}

// Drops any pending start first, so switching auto-spin off cancels the next spin and repeated
// calls never leave two timers. With two spins unfinished, the first FinishSpin leaves the count
// at 1 and schedules nothing; the second brings it to 0 and starts the pause.
void SlotMachineView::ScheduleAutoSpin() {
    _nextAutoSpin.Stop();
    if (!_autoSpin || _unfinishedSpins > 0) return;
    _nextAutoSpin = CallAfter(AutoSpinPause, [this] { StartSpin(); });
}

void SlotMachineView::ShowOutOfEnergy() {
    WindowsQueue queue = ui::EnergyShortQueue();
    queue.OnComplete().Subscribe(this, &SlotMachineView::OfferStarterPack);
    queue.Start();
}

// Runs when the energy windows have been completed. The pack is offered only if it is neither
// available nor completed, and marking it available keeps a later shortage from offering it again.
void SlotMachineView::OfferStarterPack() {
    Pack* pack = _packsManager->GetPack(StarterPack::Id);
    if (pack->IsAvailable() || pack->IsCompleted()) return;
    pack->SetAvailable(true);
    _windowsManager->Open("StarterPackWindow",
                          {Action{this, [pack] { pack->SetCompleted(true); }}});
}

void SlotMachineView::OnStateUpdated(SlotMachineState state) {
    switch (state) {
        case SlotMachineState::Spinning:
            StartRotation();
            rewardView->Hide();
            SetButtonsBlocked(true);
            break;
        case SlotMachineState::Stopping:
            // Drawn before any reel stops, since StopReel reads the symbols from it and a quit
            // from here on credits this very reward.
            _drawnReward = _slotMachine->GetReward();
            FixReward(_spinDebt, *_drawnReward);
            StopReel(0);
            break;
        // Stops the ticks and lets StartSpin through; the spin itself stays unfinished until
        // FinishSpin.
        case SlotMachineState::Idle: _spinning = false; break;
    }
}

void SlotMachineView::StartRotation() {
    _spinning = true;
    // Balanced by the decrement in FinishSpin, so every branch of ApplyReward has to lead to one
    // call of finish. A missed call would keep auto-spin waiting for good.
    ++_unfinishedSpins;
    _startSequence = NewSequence();
    // All reels are ticked from now on, but each stays still until its own Activate. With three
    // reels they start at 0, 0.1 and 0.2, and the stop begins at 0.4 because of the extra wait
    // after the loop.
    for (const Ref<Reel>& reel : reels) {
        _startSequence.Call([reel] { reel->Activate(true); }).Wait(ReelStartInterval);
    }
    _startSequence.Wait(ReelStartInterval).Call([this] { _slotMachine->StartStoppingSpin(); });
    _spinEvent.Raise();
}

// Lands the reels strictly in order: each one's callback stops the next, and the index after the
// last reel ends the rotation. The combination needs a symbol for every reel, or at() throws.
void SlotMachineView::StopReel(std::size_t index) {
    if (index == reels.size()) return OnRotationStopped();
    const auto symbol = static_cast<int>(_drawnReward->combination.at(index));
    reels[index]->Stop(symbol, {this, [=, this] { StopReel(index + 1); }});
}

void SlotMachineView::OnRotationStopped() {
    _slotMachine->StopSpin();
    SetButtonsBlocked(false);
    // Reward and debt are captured by value: _drawnReward is emptied when this runs, and _spinDebt
    // is overwritten by the next spin, which may start during the presentation.
    const auto present = [this, reward = *_drawnReward, debt = _spinDebt] {
        // Ownership passes to the presenter here, so OnApplicationQuit no longer credits this
        // reward.
        _drawnReward.reset();
        ApplyReward(reward, debt, {this, &SlotMachineView::FinishSpin});
    };
    slotMachineTutorial->ShowTutorial({this, present});
}

void SlotMachineView::SetButtonsBlocked(bool blocked) {
    spinButton->SetBlocked(blocked);
    betButton->SetBlocked(blocked);
}

// Presents the reward by its kind. The animated kinds receive finish and call back later, while
// coins and a miss finish before this method returns.
void SlotMachineView::ApplyReward(const SlotMachine::Reward& reward, Debt debt, Action finish) {
    RewardShownEvent.Raise(reward);
    const int value = reward.rewardValue;
    switch (KindOf(reward)) {
        case WinKind::Jackpot:
            Announce(reward, Localization::Localize("SlotMachine/Jackpot"));
            slotMachineJackpotAnimation->ShowValueAnimation(value, finish, debt);
            break;
        case WinKind::Raid:
            Announce(reward, Localization::Localize("SlotMachine/Championship"));
            slotMachineRaidAnimation->Show(finish);
            break;
        case WinKind::Keys:
            Announce(reward, Caption("SlotMachine/Keys", value));
            slotMachineKeyAnimation->ShowValueAnimation(value, finish, debt);
            break;
        case WinKind::TournamentPoints:
            Announce(reward, Caption("SlotMachine/WinterTournament", value));
            slotMachineTournamentAnimation->ShowValueAnimation(value, finish, debt);
            break;
        case WinKind::Roses:
            Announce(reward, Caption("SlotMachine/Roses", value));
            slotMachineRoseAnimation->ShowValueAnimation(value, finish, debt);
            break;
        case WinKind::Coins:
            Announce(reward, std::to_string(value));
            coinsParticlesSystem->Show(CountItems(reward.combination, Item::Coins));
            // Coins are credited at once, without waiting for the particles. The debt is settled
            // only after the credit, and finish comes last because it may schedule the next spin.
            CreditWin(CurrencyType::Money, value);
            debt.Paid();
            finish();
            break;
        case WinKind::Energy:
            Announce(reward, Caption("SlotMachine/Energy", value));
            slotMachineEnergyAnimation->Show(value, finish, debt);
            break;
        case WinKind::Nothing:
            _missEvent.Raise();
            finish();
            break;
    }
}

void SlotMachineView::Announce(const SlotMachine::Reward& reward, std::string caption) {
    // Three equal symbols count as a triple, whatever they are; a win with mixed symbols gets the
    // plain clip and event.
    const bool triple = reward.combination == Triple(reward.combination.front());
    rewardView->Show(std::move(caption));
    _audioManager->Play(triple ? tripleClip : winClip);
    (triple ? _tripleEvent : _winEvent).Raise();
}

void SlotMachineView::FinishSpin() {
    --_unfinishedSpins;
    AnimationCompletedEvent.Raise();
    ScheduleAutoSpin();
}

}
