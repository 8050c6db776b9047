/*
 * Runs a raid from the draw of the prize pool to the payout. Open splits the pool into hidden
 * rewards and lays out the pins; a tap on a pin takes the next reward in order and adds it to the
 * running sum. The third pick leads to ShowResult, which fixes the final coins and points as debts
 * before any result animation. Closing the window pays the coins and tells the opener whether the
 * raid was perfect.
 */
#include "slot_machine/raid/raid_window.h"

#include "core/numbers/value_formatter.h"
#include "core/tutorial/tutorial_manager.h"
#include "core/util/list_extensions.h"
#include "core/wallet/income.h"
#include "core/wallet/owed_currency.h"
#include "locations/progress/location_controller.h"
#include "slot_machine/rewards/winnings.h"
#include "ui/rewards/payout.h"

namespace quorral::slot_machine::raid {
namespace {

constexpr float CountDuration = 0.2f;
constexpr float AcceptButtonDuration = 0.3f;
/// Of the coins' analytics event.
constexpr auto Source = "raid";

}

void RaidWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("titleLabel", titleLabel).Add("titleTemplate", titleTemplate);
    fields.Add("nameTemplate", nameTemplate).Add("background", background).Add("avatar", avatar);
    fields.Add("raidUsers", raidUsers).Add("prizePoolValueLabel", prizePoolValueLabel);
    fields.Add("prizePoolPanelAnimation", prizePoolPanelAnimation);
    fields.Add("winCoefficientPanelAnimation", winCoefficientPanelAnimation);
    fields.Add("resultLabel", resultLabel).Add("resultTextTemplate", resultTextTemplate);
    fields.Add("resultTextKey", resultTextKey).Add("tournamentResultLabel", tournamentResultLabel);
    fields.Add("tournamentResultTextTemplate", tournamentResultTextTemplate);
    fields.Add("tournamentResultTextKey", tournamentResultTextKey);
    fields.Add("tournamentWinCoefficientView", tournamentWinCoefficientView);
    fields.Add("tournamentResultPanelAnimation", tournamentResultPanelAnimation);
    fields.Add("acceptButton", acceptButton).Add("perfectRaidView", perfectRaidView);
    fields.Add("attemptRewardView", attemptRewardView).Add("attempts", attempts);
    fields.Add("pins", pins).Add("tutorialPins", tutorialPins);
    fields.Add("confettiParticles", confettiParticles).Add("raidClip", raidClip);
    fields.Add("winSound", winSound).Add("loseSound", loseSound).Add("resultSound", resultSound);
    fields.Add("coachWinCoefficientView", coachWinCoefficientView);
}

void RaidWindow::OnCreated() {
    // The filled-in name is itself a term, so it is localized before it goes into the title. The
    // numbers run from 1 to 215.
    const std::string nameTerm = FormatText(nameTemplate, Random().Range(MinUserId, MaxUserId));
    titleLabel->SetTerm(titleTemplate.key, Localization::Localize(nameTerm));

    // Paired with the Unpause in OnWindowDisappeared; the music stays paused until that runs.
    _audioManager->Pause(AudioType::Music);
    _raidAudioPlayer = _audioManager->Play(raidClip, AudioType::Sound, true);

    // Kept out of sight and disabled until the last step of ShowResult, so it cannot close the
    // window during the picks.
    acceptButton->GetNode().SetScale(0);
    acceptButton->SetInteractable(false);
    confettiParticles->SetActive(false);
    UpdateResultLabel();

    const RaidUser& rival = RandomElement(raidUsers);
    avatar->SetSprite(rival.avatar);
    background->SetSprite(rival.background);
}

void RaidWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    // The pool must be drawn first, since InitializeRewards splits the stored amount.
    _prizePoolAmount = GetReward();
    InitializeRewards();
    prizePoolValueLabel->SetText(ToCurrencyString(_prizePoolAmount));
    PlacePins();
    acceptButton->ClickedEvent.Subscribe(this, &Window::Close);
    args.Read(0, _callback);
}

void RaidWindow::OnClose() {
    // _payResult is set only by ShowResult. If the window closes earlier, the sum counted so far
    // is credited, without the bet or the coach's bonus.
    _payResult ? _payResult() : CreditIncome(CurrencyType::Money, _totalRewardAmount, Source);
    // Settled right before the callback, through which the raid's banner records the points as a
    // debt of its own.
    _points.Paid();
    _callback(_rewardedAttemptsCount == AttemptsCount);
    UIWindow::OnClose();
}

void RaidWindow::OnWindowDisappeared() {
    UIWindow::OnWindowDisappeared();
    if (_raidAudioPlayer) _raidAudioPlayer->Stop();
    _audioManager->Unpause(AudioType::Music);
}

bool RaidWindow::IsTutorialCompleted() const {
    return _tutorialManager->IsCompleted(tutorial::Raid);
}

int RaidWindow::GetReward() const {
    // The highest location raises the pool by 500 for each one past the first, so location 3 adds
    // 1000.
    return DrawPrizePool(_locationController->MaxLocationId());
}

void RaidWindow::InitializeRewards() {
    // A pool of 5001 becomes 2500, 1250, 0 and 1251. Until the tutorial is completed this order
    // stays, so the third pick finds nothing and the raid pays 3750 before multipliers.
    _rewards = SplitPrizePool(_prizePoolAmount);
    if (IsTutorialCompleted()) Shuffle(_rewards);
}

void RaidWindow::PlacePins() {
    std::vector<Ref<Pin>> shown = tutorialPins;
    if (IsTutorialCompleted()) {
        // A copy is shuffled, not `pins` itself, whose order must match the indexes captured by
        // the handlers below.
        shown = pins;
        Shuffle(shown);
        shown.resize(std::min<std::size_t>(shown.size(), MaxPinsCount));
    }
    // Hides and subscribes every pin, including those that will not be shown; the shown ones are
    // switched on afterwards.
    for (int i = 0; i < std::ssize(pins); ++i) {
        pins[i]->SetActive(false);
        pins[i]->OnPinClickedEvent.Subscribe(this, [=, this] { OnPinClicked(i); });
    }
    for (const Ref<Pin>& pin : shown) pin->SetActive(true);
}

void RaidWindow::SetPinsAccepting(bool active) {
    for (const Ref<Pin>& pin : pins) pin->SetAccepting(active);
}

void RaidWindow::OnPinClicked(int pinIndex) {
    // Locks all the pins until this pick's sequence has ended. Otherwise a second tap could start
    // a count from a sum that is still changing.
    SetPinsAccepting(false);
    // The old value is the index of the reward and of the attempt marker, 0 to 2. The fourth
    // reward is never handed out, since the third pick ends the raid.
    const int attempt = _attemptsCount++;
    const int reward = _rewards.at(attempt);
    const bool rewarded = reward > 0;
    if (rewarded) ++_rewardedAttemptsCount;
    attempts.at(attempt)->SetActive(false);
    attemptRewardView->SetAmount(reward);

    const auto showSum = [this](int amount) {
        _totalRewardAmount = amount;
        UpdateResultLabel();
    };
    // The bounds of the count are computed now, while the sequence is built, which works because
    // the lock lets no other count run. The last step either unlocks the pins or moves on to the
    // result.
    NewSequence()
        .Append(pins[pinIndex]->ShowReward(rewarded))
        .Call([=, this] { _audioManager->Play(rewarded ? winSound : loseSound); })
        .Append(attemptRewardView->Show())
        .Append(Count(_totalRewardAmount, _totalRewardAmount + reward, CountDuration, showSum))
        .Call([this] { _attemptsCount < AttemptsCount ? SetPinsAccepting(true) : ShowResult(); });
}

void RaidWindow::ShowResult() {
    prizePoolPanelAnimation->Hide();
    winCoefficientPanelAnimation->Hide();
    // Called before the multipliers are applied, so the final label starts at the plain sum and
    // counts up from there.
    UpdateTournamentResultLabel();
    confettiParticles->SetActive(true);
    _audioManager->Play(resultSound);

    // The bet multiplies first and the coach's percentage applies to that product: a sum of 3000
    // with a bet of 2 gives 6000, and a 10% bonus makes it 6600.
    const int multiplied = _totalRewardAmount * tournamentWinCoefficientView->Coefficient();
    const float bonus = coachWinCoefficientView->Bonus();
    const int coins = bonus > 0 ? AddCoachBonus(multiplied, bonus) : multiplied;
    // The debt is recorded here, before the animation starts, and is settled only after the coins
    // have been credited.
    _payResult = ui::Owe(*this, [coins, debt = OweCurrency(CurrencyType::Money, coins, Source)] {
        CreditIncome(CurrencyType::Money, coins, Source);
        debt.Paid();
    });
    // A perfect raid earns 3 points, another one 6.
    _points = OweTournamentPoints(TournamentPoints(_rewardedAttemptsCount == AttemptsCount));

    const Sequence result = NewSequence().Append(tournamentResultPanelAnimation->Appear());
    if (_rewardedAttemptsCount == AttemptsCount) result.Join(perfectRaidView->Appear());
    // From here on _totalRewardAmount only drives the label. The payout uses the captured `coins`,
    // so closing in the middle of a count does not change it.
    result.Append(ShowTournamentResultAnimation(_totalRewardAmount, multiplied));
    if (bonus > 0) {
        result.Append(coachWinCoefficientView->Show())
            .Append(ShowTournamentResultAnimation(multiplied, coins));
    }
    result.Append(Scale(acceptButton, 1, AcceptButtonDuration)).Call([this] {
        acceptButton->SetInteractable(true);
    });
}

Sequence RaidWindow::ShowTournamentResultAnimation(int from, int endAmount) {
    return NewSequence().Append(Count(from, endAmount, CountDuration, [this](int amount) {
        _totalRewardAmount = amount;
        UpdateTournamentResultLabel();
    }));
}

void RaidWindow::UpdateResultLabel() {
    resultLabel->SetTerm(resultTextKey.key,
                         FormatText(resultTextTemplate, ToCurrencyString(_totalRewardAmount)));
}

void RaidWindow::UpdateTournamentResultLabel() {
    tournamentResultLabel->SetTerm(
        tournamentResultTextKey.key,
        FormatText(tournamentResultTextTemplate, ToCurrencyString(_totalRewardAmount)));
}

}
