// Runs the dates room: start, shuffle, pick, and on to the next step, the loss or the final scene.
#pragma once

#include "core/analytics/analytics_manager.h"
#include "core/save/data_saver.h"
#include "core/windows/windows_manager.h"
#include "events/dates/cups.h"
#include "events/dates/date_rewards.h"
#include "events/dates/final_view.h"
#include "events/dates/progress_bar.h"
#include "events/dates/room_event_manager.h"
#include "ui/widgets/panel_animation.h"

namespace quorral::events::dates {

/// Comes after the widgets that it drives in its template, so that they are created first.
class RoomController : public Behaviour {
public:
    /// The top of the scale of win chances.
    static constexpr float MaxWeight = 100;
    /// In roses.
    static constexpr int ShufflePrice = 1;

    void Describe(Fields& fields) override;

    /// A shuffle has ended, and the cups take a pick.
    Event<> OnShuffled;
    /// At once when a pick wins a step other than the final one, and when it loses.
    Event<> OnStepWin;
    Event<> OnLose;
    /// A won step has given the girl her next look.
    Event<> OnLookChanged;
    /// The final scene has completed.
    Event<> OnWin;

private:
    void OnCreated() override;
    void FixedUpdate() override;
    void Subscribe();

    int GirlId() const { return girlsController->CurrentGirlId(); }
    Girl& ShownGirl() const { return _roomEventManager->GetGirl(GirlId()); }
    const config::StepData& CurrentStep() const;

    void DrawGirl(bool resetProgress);
    /// The girl anew, with her arrows and buttons.
    void PresentGirl();
    void SetUpWeights();
    void UpdateButtons();
    void ShowUi();
    void ShowUiComponents(bool shown);
    void ShowPanels(bool shown);
    void LockInput(bool locked);
    void Navigate(int step);
    void OnSwipeEnded(ui::SwipeHandler::Direction direction, Vec2 movement);
    void OnGirlReleased(int id);

    bool TryPayRose();
    void StartDate();
    void Shuffle();
    void ShuffleMoves(int count, Ref<AudioPlayer> sound);

    void ShowCupResult(bool isWinner);
    void IncreaseLevel();
    void OnStepWon(int level);
    void OnStepLost(int level);
    void Revive();
    void GiveUp();
    void ReturnToGirl();

    void BeginFinal();
    void OpenFinalScene();
    void OnFinalCompleted();
    void OnWinWindowClosed();
    void SettleUnpaidDate();

    Ref<Button> backButton;
    Ref<Button> startButton;
    Ref<Label> startLabel;
    Term startTextTemplate;
    Ref<Button> shuffleButton;
    Ref<Label> shuffleLabel;
    Term shuffleTextTemplate;
    Ref<CanvasGroup> shuffleButtonCanvasGroup;
    Ref<Node> tableView;
    Ref<Label> timerLabel;
    Term timerTextTemplate;
    Ref<ui::PanelAnimation> infoPanelAnimation;
    /// The room's own area, and the girl's, which lies over it.
    std::vector<Ref<ui::SwipeHandler>> swipeHandlers;
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    Ref<GirlsController> girlsController;
    Ref<CupsController> cupsController;
    Ref<ProgressBar> progressBar;
    Ref<ui::PanelAnimation> progressBarPanelAnimation;
    Ref<FinalView> finalView;
    Ref<Fader> fader;
    Ref<CanvasGroup> uiCanvasGroup;
    /// Hidden for the final scene.
    std::vector<Ref<Node>> uiComponents;
    /// Out of sight from a shuffle to its result.
    std::vector<Ref<ui::PanelAnimation>> uiPanels;
    Ref<Image> finalBackground;
    Ref<ParticleSystem> finalParticles;
    Ref<ParticleSystem> winParticles;
    AudioClip ballSound;
    AudioClip shuffleSound;

    /// A revive makes the next pick a certain win.
    bool _useMaxWeight = false;
    /// From the final pick to the payout. Fixed at the pick: without a network date her record is
    /// released, and so reset, while the final scene still runs.
    std::optional<Rewards> _wonRewards;

    ManagerReference<RoomEventManager> _roomEventManager;
    ManagerReference<DataSaver> _dataSaver;
    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<AnalyticsManager> _analyticsManager;
    ManagerReference<WindowsManager> _windowsManager;
    ManagerReference<AudioManager> _audioManager;
};

}
