// The part of LocationView that buys a step and plays what follows it.
#include "core/wallet/owed_currency.h"
#include "engine/base/random.h"
#include "locations/room/location_view.h"
#include "ui/rewards/payout.h"

namespace quorral::locations {

void LocationView::UpgradeGirl(int girlIndex, int price) {
    using secret_room::CoachType;
    const auto* analyst = _coachesBonusManager->GetCoach(CoachType::Analytic);
    const int roll = Random().Range(0, 100);
    // With a probability of 30, a roll of 45 goes straight to the purchase at full price, and a
    // roll of 12 opens the discount window.
    if (!analyst || !_coachesBonusManager->IsBonusRunning(CoachType::Analytic) ||
        analyst->CurrentBonusProbability() < roll) {
        PurchaseUpgrade(girlIndex, price);
        return;
    }
    const int discount = analyst->GetCurrentLevel().bonus;
    // Dividing first keeps the product from overflowing at high prices, and works on whole
    // hundreds: a price of 1250 with a discount of 20 loses 20 * 12 = 240 and becomes 1010.
    const int endPrice = price - discount * (price / 100);
    // Nothing is charged yet; the window receives the purchase as an action that already carries
    // the reduced price.
    const Action purchase{this, [=, this] { PurchaseUpgrade(girlIndex, endPrice); }};
    _windowsManager->Open("AnalyticBonusWindow", {price, endPrice, discount, purchase});
}

void LocationView::PurchaseUpgrade(int girlIndex, int price) {
    // Steps are bought in order, so the number of completed ones is also the index of the next:
    // with 2 of 5 completed, index 2 is bought and reported as level 3.
    Purchase purchase{.locationId = _locationController->CurrentLocationId(),
                      .girlIndex = girlIndex,
                      .girlId = _room->GetGirlId(girlIndex),
                      .upgradeIndex = _locationController->CountTotalCompletedSteps(girlIndex)};
    // Stops before anything is charged when she has no step left.
    if (purchase.upgradeIndex >= _locationController->GetStepsCount(girlIndex)) return;

    OnUpgradeStarted.Raise(girlIndex, price);
    _analyticsManager->SendProductMovement(ProductAction::Spent, "upgrade", "location");
    _wallet->DecreaseCurrency(CurrencyType::Money, price);
    _analyticsManager->SendCustomEvent(
        "girl_upgraded", {{"id", purchase.girlId}, {"level", purchase.upgradeIndex + 1}});
    // The step has to be completed before the location is tested. The outcome is kept in the
    // purchase because the player may be elsewhere when the follow-up runs.
    _locationController->CompleteStep(girlIndex, purchase.upgradeIndex);
    purchase.locationCompleted = _locationController->CheckLocationCompletion();
    // The star is recorded as owed here and added later by Reward. The debt is marked paid in the
    // same action that adds the star.
    purchase.grantStar =
        ui::OweUntilPause(*this, [this, debt = OweCurrency(CurrencyType::Star, 1)] {
            _wallet->IncreaseCurrency(CurrencyType::Star, 1);
            debt.Paid();
        });

    ShowUpgradeOffer();
    if (_room->SwipeEnabled()) navigationButtonsView->SetActive(!purchase.locationCompleted);
    if (_locationController->GetStep(girlIndex, purchase.upgradeIndex).step == StepType::Dialog) {
        PlayDialog(purchase);
    } else {
        PlayTraining(purchase);
    }
}

void LocationView::PlayDialog(const Purchase& purchase) {
    // This step is already counted, so the number starts at 1 for her first dialog.
    const int number =
        _locationController->CountCompletedSteps(StepType::Dialog, purchase.girlIndex);
    // The copy capture stores the purchase itself, not the reference, so the action can outlive
    // this call.
    const auto completed = [=, this] {
        Reward(purchase);
        if (!purchase.locationCompleted) OnUpgradeCompleted.Raise();
        CheckCompletion(purchase);
        paginationManager->SetActive(true);
    };
    const auto opened = [=, this] { UpgradeGirlView(purchase.girlIndex, true); };
    _windowsManager->Open("DialogWindow", {purchase.girlId, number, purchase.locationId,
                                           Action{this, completed}, Action{this, opened}});
}

void LocationView::PlayTraining(const Purchase& purchase) {
    // Less one, as this training is already counted: her first training has message index 0, and
    // her second has 1.
    const int messageIndex =
        _locationController->CountCompletedSteps(StepType::Training, purchase.girlIndex) - 1;
    const auto finished = [=, this] {
        Reward(purchase);
        SendPhoto(purchase, messageIndex);
        _room->ShowBubble(purchase.girlIndex, phrasesProvider->GetTrainingPhrase(), {}, false);
    };
    paginationManager->SetActive(true);
    _windowsManager->Open("TrainingWindow", {Action{this, finished}});
}

void LocationView::SendPhoto(const Purchase& purchase, int messageIndex) {
    // A new flight would cut off the one before it, and lose its photo.
    _photoFlight.Complete();
    // The photo has to be set before the flight that shows it starts.
    trainingPhoto->SetMessage(purchase.girlId, messageIndex);
    _photoFlight = photoFlyAnimation->ShowAnimation().Call([=, this] {
        if (chatNotificationClip) _audioManager->Play(chatNotificationClip);
        // The message is added only when the flight ends, although the step was completed at the
        // purchase.
        _chatManager->AddMessageOnce(purchase.girlId, messageIndex);
        CheckCompletion(purchase);
        if (!purchase.locationCompleted) OnUpgradeCompleted.Raise();
    });
}

void LocationView::Reward(const Purchase& purchase) {
    ScrollSnap().GoToScreen(purchase.girlIndex);
    purchase.grantStar();
}

void LocationView::CheckCompletion(const Purchase& purchase) {
    // Asks for the purchase's own location, since the current one may have changed by now.
    const int steps = _locationController->GetStepsCount(purchase.locationId, purchase.girlIndex);
    // With 5 steps, the purchase of index 4 is her last. For girl 7 in location 2 it is reported
    // as "location_2" and "girl_7_4", with the index counted from 0.
    if (purchase.upgradeIndex + 1 == steps) {
        _analyticsManager->SendCustomEvent("girl_upgrades_completed", {{"id", purchase.girlId}});
        _analyticsManager->SendProgressionCompleted(
            fmt::format("location_{}", purchase.locationId),
            fmt::format("girl_{}_{}", purchase.girlId, purchase.upgradeIndex));
    }
    // The flag was taken right after the step was completed, so only the purchase of the last open
    // step goes on to celebrate.
    if (!purchase.locationCompleted) return;
    _analyticsManager->SendCustomEvent("location_completed",
                                       {{"id", _locationController->MaxLocationId()}});
    Celebrate(purchase.locationId);
}

}
