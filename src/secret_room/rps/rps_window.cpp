/*
 * Runs a match as a loop of steps: deal the cards, take a pick, settle it, play it out, then go on
 * to the next level, an offer to continue or the end. Phase decides which input counts, and each
 * handler tests it first. Pick changes the winnings before any animation runs, so the sequence in
 * _outcome only shows what is already decided and may be killed. The winnings object stays the
 * same through restarts, shared with the reward view and the owed pay-out.
 */
#include "secret_room/rps/rps_window.h"

#include "core/config/resource_loader.h"
#include "core/numbers/value_formatter.h"
#include "core/util/list_extensions.h"
#include "secret_room/purchases.h"
#include "ui/rewards/payout.h"

namespace quorral::secret_room::rps {
namespace {

// How many seconds each of these stays on screen before the match goes on.
constexpr float ResultPause = 0.5f;
constexpr float RewardPause = 0.4f;
constexpr float DefeatPause = 1;
constexpr float VictoryPause = 3;

}

void RPSWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("girlsHolder", girlsHolder).Add("nameLabel", nameLabel).Add("girlCard", girlCard);
    fields.Add("cards", cards).Add("stepsProgressView", stepsProgressView);
    fields.Add("viewLocker", viewLocker).Add("rewardPanel", rewardPanel);
    fields.Add("mainContent", mainContent).Add("failContentView", failContentView);
    fields.Add("winContentView", winContentView).Add("exitButton", exitButton);
    fields.Add("background", background).Add("locationAtlas", locationAtlas);
    fields.Add("grayScaleMaterial", grayScaleMaterial).Add("normalMaterial", normalMaterial);
    fields.Add("rpsRewardView", rpsRewardView).Add("answerAnimationDelay", answerAnimationDelay);
    fields.Add("revealClip", revealClip).Add("rewardClip", rewardClip);
    fields.Add("failClip", failClip).Add("winClip", winClip);
    _fade.Describe(fields);
    fields.Operation("Leave", [this] { OfferReward(); });
}

void RPSWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    // Without an opponent there is no match, so nothing is subscribed or owed.
    if (!args.Read(0, _girl)) return Close();

    exitButton->ClickedEvent.Subscribe(this, &RPSWindow::OfferReward);
    failContentView->ContinueButtonClickedEvent.Subscribe(this, &RPSWindow::Continue);
    rpsRewardView->RewardCollectedEvent.Subscribe(this, [this] { Close(); });
    rpsRewardView->RestartEvent.Subscribe(this, &RPSWindow::Restart);
    for (int index = 0; index < std::ssize(cards); ++index) {
        cards[index]->CardSelectedEvent.Subscribe(this, [=, this] { Pick(index); });
    }
    // The capture copies the shared pointer, so the winnings stay alive even if the window is gone
    // when the debt is paid.
    ui::Owe(*this, [rewards = _rewards] { rewards->Pay(); });
    StartRoutine(SetUp());
}

// Until BeginStep runs, the phase is Loading and picks are ignored. Leaving at this point finds no
// winnings and just closes.
Routine RPSWindow::SetUp() {
    const Template figure = co_await ResourceLoader::Load<Template>(_girl.instance);
    _girlView = Instantiate<ui::GirlViewBase>(figure, *girlsHolder);
    background->SetSprite(locationAtlas.GetSprite(_girl.background));
    nameLabel->SetTerm(_girl.name);
    mainContent->SetAlpha(1);

    _levels = _configManager->GetConfig<config::Levels>(config::Levels::Key);
    stepsProgressView->SetMaxProgress(static_cast<int>(_levels.levels.size()));
    BeginStep();
}

void RPSWindow::SetPhase(Phase phase) {
    _phase = phase;
    // Failed leaves the locker off, since the player may still act there.
    viewLocker->SetActive(phase == Phase::Revealing || phase == Phase::Over);
}

void RPSWindow::DealCards() {
    // Cleared for every deal, so Continue has to set it again afterwards.
    _stepRestored = false;
    Shuffle(_choices);
    _dealing.Kill();
    _dealing = NewSequence();
    for (int index = 0; index < std::ssize(cards); ++index) {
        cards[index]->Reset();
        // There must be no more cards than choices, or at() throws.
        cards[index]->SetChoice(_choices.at(index));
        // With the default delay, three cards start to appear at 0, 0.1 and 0.2 seconds.
        _dealing.Insert(answerAnimationDelay * static_cast<float>(index), cards[index]->Show());
    }
    SetPhase(Phase::Choosing);
}

void RPSWindow::BeginStep() {
    _girlView->UpdateStates(_currentLevel, true);
    DealCards();
    // Done here and not in DealCards, because a continued step deals again but keeps her choice in
    // view.
    _dealing.Insert(0, girlCard->HideChoice());
}

void RPSWindow::Pick(int index) {
    if (_phase != Phase::Choosing) return;
    // A pick during the deal finishes it at once, so that its animations don't run into the
    // reveal.
    _dealing.Complete();
    _selectedIndex = index;
    if (!_stepRestored) _validChoice = RollAnswer(_choices[index], CurrentLevel().failChance);

    // A fresh roll never draws, but a continued step can. If Rock lost to Paper, picking Paper now
    // draws and loses, and only Scissors wins.
    const bool won = Beats(_choices[index], _validChoice);
    const bool lostForGood = !won && failContentView->AlreadyFailed;
    // The saved copy goes before the reveal starts, so quitting during it can't bring the winnings
    // back.
    if (lostForGood) _rewards->Clear();
    SetPhase(lostForGood ? Phase::Over : Phase::Revealing);

    _outcome = Reveal(won).Wait(ResultPause);
    if (won) {
        // WinReward is called now, as an argument, so the reward is added and saved at the pick.
        // Only its animation waits for its turn.
        _outcome.Append(WinReward()).Call([this] { WinLevel(); });
    } else {
        _outcome.Call([this] { Lose(); });
    }
}

Sequence RPSWindow::Reveal(bool won) {
    const Sequence reveal = NewSequence();
    SelectedCard().SetFocused(true);
    for (const Ref<CardView>& card : cards) {
        if (card != &SelectedCard()) reveal.Join(card->Hide());
    }
    reveal.Call([this] { girlCard->SetChoice(_validChoice); });
    // On a continued step her card is already open, so neither the sound nor the turn is repeated.
    if (!_stepRestored) reveal.Call(Sound(revealClip)).Append(girlCard->ShowChoice());
    return reveal.Call([=, this] { SelectedCard().SetValid(won); });
}

Sequence RPSWindow::WinReward() {
    // Only the first reward of a level is used, and a level without one throws here.
    const config::Reward& reward = CurrentLevel().rewards.at(0);
    const int amount = Random().Range(reward.minAmount, reward.maxAmount);
    const int total = _rewards->Add(reward.type, amount);
    SelectedCard().SetReward(reward.type, amount);
    return SelectedCard()
        .ShowReward(Sound(rewardClip))
        .Call([this, type = reward.type, total] { rewardPanel->SetReward(type, total); })
        .Wait(RewardPause)
        .Append(SelectedCard().Hide());
}

void RPSWindow::WinLevel() {
    // Marks the level just won and then moves on: winning level 0 completes step 0 and leaves
    // _currentLevel at 1.
    stepsProgressView->SetCompletedStep(_currentLevel++, true);
    stepsProgressView->SetProgress(_currentLevel + 1, true);
    if (_currentLevel < std::ssize(_levels.levels)) return BeginStep();

    // Now _currentLevel equals the number of levels, so CurrentLevel would throw until a restart.
    _girlView->UpdateStates(_currentLevel, true);
    _outcome = ClearTable().Call(Sound(winClip)).Append(winContentView->Show());
    // The exit button works during the pause too; OfferReward then kills this sequence, so the
    // offer comes once.
    _outcome.Wait(VictoryPause).Call([this] { OfferReward(); });
}

void RPSWindow::Lose() {
    background->SetMaterial(grayScaleMaterial);
    _outcome = ClearTable().Call(Sound(failClip));
    if (failContentView->AlreadyFailed) {
        // Pick has already cleared the winnings and set Over, so there is nothing to offer.
        _outcome.Append(failContentView->Show()).Wait(DefeatPause).Call([this] { Close(); });
        return;
    }
    SetPhase(Phase::Failed);
    failContentView->SetPriceLabel(ToCurrencyString(CurrentLevel().continuePrice));
    // Inserted at 0, the card leaves along with her bubble.
    _outcome.Insert(0, SelectedCard().Hide()).Call([this] { failContentView->Show(); });
}

Sequence RPSWindow::ClearTable() {
    // The fade runs on its own, and what a caller appends waits for the bubble alone.
    _fade.Run(*this, mainContent, false);
    return girlCard->HideBubble();
}

void RPSWindow::RestoreTable() {
    background->SetMaterial(normalMaterial);
    girlCard->ShowBubble();
    _fade.Run(*this, mainContent, true);
}

void RPSWindow::Continue() {
    if (_phase != Phase::Failed) return;
    if (!TrySpendMoney(CurrentLevel().continuePrice, "rps_revive")) return;
    // Read before DealCards, whose shuffle would put another choice at this index. The mark then
    // goes to the card that holds it now, after the deal has reset them all.
    const ChoiceType losingChoice = _choices[_selectedIndex];
    DealCards();
    // Makes the next Pick keep _validChoice instead of rolling again.
    _stepRestored = true;
    cards[IndexOf(_choices, losingChoice)]->SetValid(false);
    failContentView->Hide();
    RestoreTable();
}

void RPSWindow::OfferReward() {
    // Ignores a second click, and leaving after the final loss, which closes the window by itself.
    if (_phase == Phase::Over) return;
    SetPhase(Phase::Over);
    // Nothing won is lost by this, as the pick has already been added. Left running, the sequence
    // would deal the next step behind the reward view.
    _outcome.Kill();
    if (_rewards->Entries().empty()) return Close();
    rpsRewardView->Show(*_rewards, _girl);
}

void RPSWindow::Restart() {
    while (_currentLevel > 0) stepsProgressView->SetCompletedStep(--_currentLevel, false);
    stepsProgressView->SetProgress(0, true);
    // Must come before Clear, which empties the list that names the currencies to count down.
    for (const auto& entry : _rewards->Entries()) rewardPanel->SetReward(entry.type, 0);
    // Also lets the same object be paid again after the pay-out that led here.
    _rewards->Clear();
    failContentView->Reset();
    winContentView->Reset();
    RestoreTable();
    BeginStep();
}

Action RPSWindow::Sound(const AudioClip& clip) {
    // The clip is held by reference, so pass a member of the window and not a temporary. An empty
    // clip stays silent.
    return {this, [this, &clip] {
                if (clip) _audioManager->Play(clip);
            }};
}

}
