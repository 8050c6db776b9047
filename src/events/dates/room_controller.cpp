/*
 * Runs a date as a cup game, from the paid start to the payment of the rewards. Shuffle locks the
 * input and moves the cups, a pick leads to ShowCupResult, and its timed sequence ends in the next
 * step, the lose window or the final scene. The girl's record in _roomEventManager holds the
 * progress, and the drawing methods read it afresh, so it has to change before they are called.
 * _wonRewards is set from the final winning pick until the win window closes and holds back
 * redraws. The id under UnpaidDateKey lets a later visit settle a date that was cut short.
 */
#include "events/dates/room_controller.h"

#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "ui/rewards/payout.h"
#include "ui/widgets/paging.h"
#include "ui/widgets/texts.h"

namespace quorral::events::dates {
namespace {

constexpr auto WinWindow = "GirlsEventWinWindow";
constexpr auto LoseWindow = "GirlsEventLoseWindow";

constexpr int FewestMoves = 11;
constexpr int MostMoves = 15;
constexpr float ShufflePitch = 2;
constexpr float ButtonFadeDuration = 0.3f;

/// The waits of a pick's result, one after another.
constexpr float SecondsToReveal = 3;
constexpr float SecondsToLowerCups = 1;
constexpr float SecondsToOutcome = 0.4f;
// Added for a won date only: its scene opens 3 + 1 + 0.4 + 2 = 6.4 seconds after the pick, while
// other outcomes come after 4.4.
constexpr float SecondsToFinalScene = 2;

constexpr float FinalDarkness = 0.5f;
constexpr float DarkeningDuration = 1.5f;

const char* Capitalized(bool value) {
    return value ? "True" : "False";
}

}

void RoomController::Describe(Fields& fields) {
    fields.Add("backButton", backButton).Add("startButton", startButton);
    fields.Add("startLabel", startLabel).Add("startTextTemplate", startTextTemplate);
    fields.Add("shuffleButton", shuffleButton).Add("shuffleLabel", shuffleLabel);
    fields.Add("shuffleTextTemplate", shuffleTextTemplate);
    fields.Add("shuffleButtonCanvasGroup", shuffleButtonCanvasGroup).Add("tableView", tableView);
    fields.Add("timerLabel", timerLabel).Add("timerTextTemplate", timerTextTemplate);
    fields.Add("infoPanelAnimation", infoPanelAnimation).Add("swipeHandlers", swipeHandlers);
    fields.Add("previousButton", previousButton).Add("nextButton", nextButton);
    fields.Add("girlsController", girlsController).Add("cupsController", cupsController);
    fields.Add("progressBar", progressBar);
    fields.Add("progressBarPanelAnimation", progressBarPanelAnimation);
    fields.Add("finalView", finalView).Add("fader", fader).Add("uiCanvasGroup", uiCanvasGroup);
    fields.Add("uiComponents", uiComponents).Add("uiPanels", uiPanels);
    fields.Add("finalBackground", finalBackground).Add("finalParticles", finalParticles);
    fields.Add("winParticles", winParticles);
    fields.Add("ballSound", ballSound).Add("shuffleSound", shuffleSound);
    fields.Signal("onStepWin", OnStepWin).Signal("onLose", OnLose).Signal("onWin", OnWin);
    fields.Signal("onLookChanged", OnLookChanged);
}

void RoomController::OnCreated() {
    shuffleLabel->SetTerm(shuffleTextTemplate.key, ShufflePrice);
    startLabel->SetTerm(startTextTemplate.key, ShufflePrice);
    finalBackground->SetAlpha(0);
    // Comes before the girl is drawn, because it may start her reset timer and so change the
    // record that PresentGirl reads.
    SettleUnpaidDate();
    PresentGirl();
    ShowUi();
    // Comes last, so that the handlers do not answer changes made while settling.
    Subscribe();
}

void RoomController::Subscribe() {
    _roomEventManager->OnLevelIncreased.Subscribe(this, [this](int id, int level) {
        LogInfo("[OnGirlLevelIncreased] id = {} level = {}", id, level);
        DrawGirl(false);
    });
    _roomEventManager->OnGirlUpdated.Subscribe(this, &RoomController::OnGirlReleased);

    previousButton->ClickedEvent.Subscribe(this, [this] { Navigate(-1); });
    nextButton->ClickedEvent.Subscribe(this, [this] { Navigate(1); });
    for (const auto& handler : swipeHandlers) {
        handler->OnSwipeEnded.Subscribe(this, &RoomController::OnSwipeEnded);
    }

    // The lock holds until OnStepWon, ReturnToGirl or the end of the shuffle after a revival lifts
    // it.
    cupsController->OnSelected.Subscribe(this, [this] { LockInput(true); });
    cupsController->OnWrongSelected.Subscribe(this, [this] { ShowCupResult(false); });
    cupsController->OnCorrectSelected.Subscribe(this, [this] {
        _audioManager->Play(ballSound);
        ShowCupResult(true);
    });

    startButton->ClickedEvent.Subscribe(this, &RoomController::StartDate);
    // The button charges for each shuffle. StartDate has already paid for its first one, and
    // Revive shuffles without charge.
    shuffleButton->ClickedEvent.Subscribe(this, [this] {
        if (TryPayRose()) Shuffle();
    });
    backButton->ClickedEvent.Subscribe(this,
                                       [] { Scenes().Unload(Scenes().LoadedNames().back()); });
}

void RoomController::FixedUpdate() {
    const TimeSpan timeLeft = _roomEventManager->GetTimeLeft(GirlId());
    const bool locked = ui::ShowCountdown(*timerLabel, timerTextTemplate, timeLeft);
    infoPanelAnimation->SetActive(locked);
}

// With a maximum of 5, a saved level of 7 gives step 5. The steps need an entry for the maximum
// level itself, or at throws.
const config::StepData& RoomController::CurrentStep() const {
    // A saved level may be beyond the steps of a newer configuration.
    const int level = std::clamp(ShownGirl().level, 0, _roomEventManager->GetMaxLevel(GirlId()));
    return _roomEventManager->GetGirlConfig(GirlId())->steps.at(level);
}

// Draws the shown girl from her record. The stage of her look comes from the step's own level
// field, which need not equal the saved level.
void RoomController::DrawGirl(bool resetProgress) {
    const Girl girl = ShownGirl();
    const int stage = CurrentStep().level;
    LogInfo("currentLevel = {}", girl.level);
    LogInfo("girlConfig.steps[currentLevel].level = {}", stage);
    LogInfo("girl.reset = {}", Capitalized(girl.reset));

    // The maximum goes first, because the label of the bar prints it together with the value.
    progressBar->SetMaxValue(static_cast<float>(_roomEventManager->GetMaxLevel(girl.id)));
    girlsController->CurrentGirl().SetIndex(stage);
    // A newly presented girl has her bar fill up from empty; after a level-up it slides on from
    // where it stands.
    if (resetProgress) progressBar->SetValue(0, true);
    progressBar->SetValue(static_cast<float>(girl.level), false);
    girlsController->SetGirlName(_roomEventManager->GetGirlConfig(girl.id)->nameKey);
    SetUpWeights();
    tableView->SetActive(!girl.reset);
}

void RoomController::PresentGirl() {
    DrawGirl(true);
    const int index = girlsController->CurrentGirlIndex();
    ui::ShowPageArrows(*previousButton, *nextButton, index, girlsController->GirlsCount());
    UpdateButtons();
}

// The flag is used up by one call, so a revival affects a single setup of the cups. The next
// redraw goes back to the weight of the step.
void RoomController::SetUpWeights() {
    const bool certain = std::exchange(_useMaxWeight, false);
    cupsController->SetUpWeights(certain ? MaxWeight : CurrentStep().weight, MaxWeight);
}

// A girl not yet started gets the start button, one under way the shuffle button, and one being
// reset neither. The cups stay off in every case, since only the end of a shuffle makes them
// selectable.
void RoomController::UpdateButtons() {
    const Girl girl = ShownGirl();
    const bool underWay = girl.started && !girl.reset;
    cupsController->SetInteractable(false);
    startButton->SetActive(!girl.started && !girl.reset);
    shuffleButton->SetActive(underWay);
    progressBarPanelAnimation->SetEnabled(true);
    underWay ? progressBarPanelAnimation->Appear(true) : progressBarPanelAnimation->Disappear(true);
}

void RoomController::ShowUi() {
    ShowUiComponents(true);
    ShowPanels(true);
}

void RoomController::ShowUiComponents(bool shown) {
    for (const auto& component : uiComponents) component->SetActive(shown);
}

// Swiping goes off together with the panels, so the girl cannot be swapped by a swipe in the
// middle of a round.
void RoomController::ShowPanels(bool shown) {
    for (const auto& handler : swipeHandlers) handler->SetEnabled(shown);
    for (const auto& panel : uiPanels) shown ? panel->Show() : panel->Hide();
}

// There is no count of locks: a single call with false lifts the lock, however often it was set.
void RoomController::LockInput(bool locked) {
    uiCanvasGroup->SetInteractable(!locked);
    uiCanvasGroup->SetBlocksRaycasts(!locked);
}

void RoomController::Navigate(int step) {
    if (girlsController->TrySetSelectedIndex(girlsController->CurrentGirlIndex() + step, false)) {
        PresentGirl();
    }
}

void RoomController::OnSwipeEnded(ui::SwipeHandler::Direction direction, Vec2) {
    using enum ui::SwipeHandler::Direction;
    if (direction == Right) Navigate(1);
    if (direction == Left) Navigate(-1);
}

void RoomController::OnGirlReleased(int id) {
    // During the final scene a redraw would bring back the table and buttons. It is skipped then,
    // and OnWinWindowClosed presents the girl afterwards.
    if (id == GirlId() && !_wonRewards) PresentGirl();
}

// Takes the price or, if the wallet holds too little, changes nothing and returns false. Callers
// must not go on in that case.
bool RoomController::TryPayRose() {
    if (_wallet->GetCurrency(CurrencyType::Roses) < ShufflePrice) return false;
    _analyticsManager->SendProductMovement(ProductAction::Spent, CurrencyType::Roses,
                                           "dates_start");
    _wallet->DecreaseCurrency(CurrencyType::Roses, ShufflePrice);
    return true;
}

void RoomController::StartDate() {
    if (!TryPayRose()) return;
    _analyticsManager->SendCustomEvent("date_started", {{"girl_id", GirlId()}});
    // The record has to say started before UpdateButtons reads it.
    _roomEventManager->StartGirlProgress(GirlId());
    progressBarPanelAnimation->Show();
    UpdateButtons();
    Shuffle();
}

void RoomController::Shuffle() {
    // The player is handed through all the moves, so that the last one can stop the sound.
    const auto sound = _audioManager->Play(shuffleSound, AudioType::Sound, true, 1, ShufflePitch);
    Fade(shuffleButtonCanvasGroup, 0, ButtonFadeDuration);
    shuffleButton->SetActive(false);
    LockInput(true);
    ShowPanels(false);
    ShuffleMoves(Random().Range(FewestMoves, MostMoves + 1), sound);
}

// Each move starts the next from its completion callback, with the count one lower: 3, 2, 1, and
// at 0 the round opens for a pick. The sound may be null, as it is when muted.
void RoomController::ShuffleMoves(int count, Ref<AudioPlayer> sound) {
    if (count > 0) return cupsController->Shuffle([=, this] { ShuffleMoves(count - 1, sound); });
    cupsController->SetInteractable(true);
    LockInput(false);
    if (sound) sound->Stop();
    // Raised last, so listeners find the cups selectable and the input unlocked.
    OnShuffled.Raise();
}

void RoomController::ShowCupResult(bool isWinner) {
    // Only one pick counts for each shuffle.
    cupsController->SetInteractable(false);
    // Read before any increase, so the events sent later carry the level at which the pick was
    // made.
    const int level = ShownGirl().level;
    const int maxLevel = _roomEventManager->GetMaxLevel(GirlId());
    // With a maximum level of 5, a win at level 4 is final and one at level 3 is not. A saved
    // level beyond the maximum also ends the date.
    const bool isFinal = isWinner && level >= maxLevel - 1;
    LogInfo("[ShowCupResult] isWinner = {}", Capitalized(isWinner));
    LogInfo("[ShowCupResult] currentLevel = {}", level);
    LogInfo("[ShowCupResult] maxLevel = {}", maxLevel);

    if (isFinal) {
        BeginFinal();
    } else {
        (isWinner ? OnStepWin : OnLose).Raise();
    }

    const Sequence result = NewSequence().Wait(SecondsToReveal);
    result.Call([] { LogInfo("[ShowCupResult] Hide cup"); });
    if (isWinner) {
        // Goes through Owe, unlike the cup steps around it, because it changes the girl's record
        // and they only change what is drawn.
        result.Call(ui::Owe(*this, [this] { IncreaseLevel(); }));
    } else {
        result.Call([this] { cupsController->SetCupsActive(false, false); });
    }
    result.Wait(SecondsToLowerCups).Call([this] {
        LogInfo("[ShowCupResult] Show cup");
        cupsController->SetCupsActive(true, true);
    });
    result.Wait(SecondsToOutcome);

    if (isFinal) {
        result.Wait(SecondsToFinalScene).Call([this] { OpenFinalScene(); });
    } else {
        result.Call([=, this] { isWinner ? OnStepWon(level) : OnStepLost(level); });
    }
}

void RoomController::IncreaseLevel() {
    LogInfo("[ShowCupResult] Increase level");
    const int before = ShownGirl().level;
    _roomEventManager->IncreaseLevel(GirlId());
    // Listeners hear of a new look only if the level really moved.
    if (ShownGirl().level != before) OnLookChanged.Raise();
}

// Undoes what Shuffle hid and locked, so that the player can pay for the next round.
void RoomController::OnStepWon(int level) {
    _analyticsManager->SendCustomEvent("date_level_up", {{"girl_id", GirlId()}, {"level", level}});
    ShowUi();
    LockInput(false);
    Fade(shuffleButtonCanvasGroup, 1, ButtonFadeDuration);
    shuffleButton->SetActive(true);
}

// Leaves the panels hidden and the input locked, because the window takes over. Revive goes
// straight into a new shuffle, and GiveUp restores the room through ReturnToGirl.
void RoomController::OnStepLost(int level) {
    progressBarPanelAnimation->Disappear(true);
    _analyticsManager->SendCustomEvent("date_failed", {{"girl_id", GirlId()}, {"level", level}});
    _windowsManager->Open(LoseWindow,
                          {ShownGirl().revived, Action{this, &RoomController::Revive},
                           Action{this, &RoomController::GiveUp}, CurrentStep().rewards, GirlId()});
}

void RoomController::Revive() {
    progressBarPanelAnimation->Appear(true);
    // Passed to the lose window at the next loss, which then hides its ad button. GiveUp clears
    // it.
    ShownGirl().revived = true;
    // Has to be set before SetUpWeights, which consumes it at once. The level is kept, so the same
    // step is played again.
    _useMaxWeight = true;
    SetUpWeights();
    Shuffle();
}

void RoomController::GiveUp() {
    ShownGirl().revived = false;
    // Cleared before ReturnToGirl, whose redraw sets up the weights and would otherwise use the
    // flag for a new date.
    _useMaxWeight = false;
    _roomEventManager->ResetLevel(GirlId());
    ReturnToGirl();
}

void RoomController::ReturnToGirl() {
    ShowUi();
    PresentGirl();
    LockInput(false);
    // Shuffle faded the group to 0. Without this the shuffle button of the next date would be
    // active but invisible.
    shuffleButtonCanvasGroup->SetAlpha(1);
}

void RoomController::BeginFinal() {
    LogInfo("show final view");
    // Comes first, so that CurrentStep below gives the rewards of the level just reached and not
    // of the one before.
    IncreaseLevel();
    _wonRewards = CurrentStep().rewards;
    // Stored before the long wait and the scene, so that the date can still be found if the game
    // ends during them.
    _dataSaver->PutData(UnpaidDateKey, GirlId());
    ui::Owe(*this, [this] {
        // Once it is open, the win window owes the rewards.
        if (!_windowsManager->IsWindowOpened(WinWindow)) SettleUnpaidDate();
    });

    // Added for each final and removed in OnFinalCompleted, or a second won date would be answered
    // twice.
    finalView->OnCompleted.Subscribe(this, &RoomController::OnFinalCompleted);
    Fade(finalBackground, FinalDarkness, DarkeningDuration);
    finalParticles->Play();
    ShowPanels(false);
    progressBarPanelAnimation->Hide();
}

void RoomController::OpenFinalScene() {
    // Handed to the fader instead of run here, so the switch from table to final scene is part of
    // the fade.
    const Action changeScene{this, [this] {
                                 tableView->SetActive(false);
                                 ShowUiComponents(false);
                                 finalView->Show(girlsController->CurrentGirl());
                             }};
    // The timer may update the girl while the scene is up, which OnGirlReleased ignores because
    // _wonRewards is set.
    fader->Fade(changeScene).Call([this] { _roomEventManager->ActivateResetTimer(GirlId()); });
}

void RoomController::OnFinalCompleted() {
    winParticles->Play();
    girlsController->CurrentGirl().ShowFlirtAnimation();
    OnWin.Raise();
    finalView->OnCompleted.Unsubscribe(this);
    _analyticsManager->SendCustomEvent("date_completed", {{"girl_id", GirlId()}});
    // The coefficient is read while the final scene still counts as shown. After Hide it would
    // fall back to the least bonus. BeginFinal must have set the rewards, or value throws.
    _windowsManager->Open(WinWindow,
                          {_wonRewards.value(), Action{this, &RoomController::OnWinWindowClosed},
                           finalView->Coefficient()});
}

void RoomController::OnWinWindowClosed() {
    // From here on, updates of the girl redraw the room again.
    _wonRewards.reset();
    finalBackground->SetAlpha(0);
    ParticlesPoolController::ResetParticle(*finalParticles);
    // Put off until the window has closed, and done before ReturnToGirl brings the table and
    // panels back.
    finalView->Hide();
    ReturnToGirl();
}

/// Pays a won date that the game quit in the middle of or, on the next visit, was killed in.
void RoomController::SettleUnpaidDate() {
    // The default of -1 stands for no stored date. An id without a configuration also ends here,
    // with nothing paid.
    const auto* girl = _roomEventManager->GetGirlConfig(_dataSaver->GetData(UnpaidDateKey, -1));
    if (!girl) return;
    const Girl& record = _roomEventManager->GetGirl(girl->id);
    // A date cut short before the fade of OpenFinalScene has no timer yet. A girl already marked
    // as reset is left alone.
    if (record.started && !record.reset) _roomEventManager->ActivateResetTimer(girl->id);
    // While the scene is shown this pays the bonus reached so far, such as 1.4 times the rewards.
    // On a later visit the scene is hidden, and the least bonus applies.
    PayRewards(MultiplyRewards(girl->steps.back().rewards, finalView->Coefficient()));
}

}
