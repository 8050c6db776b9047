// Runs a spin on screen: starts and stops the reels, has the reward presented, and spins again.
#pragma once

#include "core/audio/audio_manager.h"
#include "core/save/owed_reward.h"
#include "engine/locale/localization.h"
#include "engine/scene/behaviour.h"
#include "slot_machine/spin/slot_machine.h"

namespace quorral::inline core {
class PacksManager;
class WindowsManager;
}
namespace quorral::ui {
class SlotMachineEnergyAnimation;
}

namespace quorral::slot_machine {

class BetButton;
class CoinsParticlesSystem;
class Reel;
class RewardView;
class SlotMachineJackpotAnimation;
class SlotMachineKeyAnimation;
class SlotMachineRaidAnimation;
class SlotMachineRoseAnimation;
class SlotMachineTournamentAnimation;
class SlotMachineTutorial;
class SpinButton;

/// The player may start a spin while earlier rewards are still being presented; auto-spin waits
/// for all of them.
class SlotMachineView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Once for every spin, when its reward has been presented.
    Event<> AnimationCompletedEvent;
    /// When the presentation of a spin begins, also of one that won nothing.
    Event<SlotMachine::Reward> RewardShownEvent;

private:
    void OnStarted() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;

    void StartSpin();
    void StartAutoSpin(bool active);
    void ScheduleAutoSpin();
    void ShowOutOfEnergy();
    void OfferStarterPack();

    void OnStateUpdated(SlotMachineState state);
    void StartRotation();
    void StopReel(std::size_t index);
    void OnRotationStopped();
    void SetButtonsBlocked(bool blocked);

    void ApplyReward(const SlotMachine::Reward& reward, Debt debt, Action finish);
    void Announce(const SlotMachine::Reward& reward, std::string caption);
    void FinishSpin();

    std::vector<Ref<Reel>> reels;
    Ref<SpinButton> spinButton;
    Ref<BetButton> betButton;
    Ref<RewardView> rewardView;
    Ref<CoinsParticlesSystem> coinsParticlesSystem;
    Ref<ui::SlotMachineEnergyAnimation> slotMachineEnergyAnimation;
    Ref<SlotMachineJackpotAnimation> slotMachineJackpotAnimation;
    Ref<SlotMachineRaidAnimation> slotMachineRaidAnimation;
    Ref<SlotMachineKeyAnimation> slotMachineKeyAnimation;
    Ref<SlotMachineTournamentAnimation> slotMachineTournamentAnimation;
    Ref<SlotMachineRoseAnimation> slotMachineRoseAnimation;
    Ref<SlotMachineTutorial> slotMachineTutorial;
    AudioClip winClip;
    AudioClip tripleClip;

    /// For the cabinet's lights: "onSpin", then one of "onMiss", "onWin" and "onTriple".
    Event<> _spinEvent;
    Event<> _missEvent;
    Event<> _winEvent;
    Event<> _tripleEvent;

    bool _spinning = false;
    bool _autoSpin = false;
    /// Started, and not yet presented to the end.
    int _unfinishedSpins = 0;
    /// From the draw until a presenter takes it over.
    std::optional<SlotMachine::Reward> _drawnReward;
    /// From the bet until a presenter takes it over: the spin in the save.
    Debt _spinDebt;
    Sequence _startSequence;
    RoutineHandle _nextAutoSpin;

    ManagerReference<SlotMachine> _slotMachine;
    ManagerReference<WindowsManager> _windowsManager;
    ManagerReference<PacksManager> _packsManager;
    ManagerReference<AudioManager> _audioManager;
};

}
