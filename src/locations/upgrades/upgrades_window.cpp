/*
 * Open builds one row per girl from her progress, chat data and next price, then hands the rows to
 * the tutorial. A click leads to Buy, which checks the money, reports the choice to the opener and
 * closes the window. The window itself takes no money.
 */
#include "locations/upgrades/upgrades_window.h"

#include "ui/shop/shortage.h"

namespace quorral::locations {

void UpgradesWindowTutorial::Describe(Fields& fields) {
    TutorialStepFollower::Describe(fields);
    fields.Add("tutorialHand", tutorialHand);
}

void UpgradesWindowTutorial::InitializeTutorial(std::vector<Ref<UpgradeProgressView>> rows) {
    _upgradeProgressViews = std::move(rows);
    // The rows are stored before following starts, because Switch walks them.
    Follow();
}

void UpgradesWindowTutorial::Switch(bool on) {
    tutorialHand->SetActive(on);
    for (int i = 0; i < std::ssize(_upgradeProgressViews); ++i) {
        // With the tutorial on, row 0 stays usable and the others are blocked; with it off, every
        // row is usable.
        _upgradeProgressViews[i]->ActivateComponent(i == 0 || !on);
    }
}

void UpgradesWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("stepViewsHolder", stepViewsHolder);
    fields.Add("upgradeProgressViewTemplate", upgradeProgressViewTemplate);
    fields.Add("avatarsAtlas", avatarsAtlas).Add("tutorial", tutorial);
}

void UpgradesWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    // Both callbacks are read together or not at all.
    if (args.Count() >= 2) {
        args.Read(0, _upgradeButtonClickedEvent);
        args.Read(1, _upgradeCanceled);
    }
    for (int i = 0; i < _locationController->GetGirlsCount(); ++i) AddRow(i);
    tutorial->InitializeTutorial(_upgrades);
}

void UpgradesWindow::AddRow(int girlIndex) {
    auto& row = Instantiate<UpgradeProgressView>(upgradeProgressViewTemplate, *stepViewsHolder);
    row.GetNode().SetName(fmt::format("row{}", girlIndex + 1));
    _upgrades.emplace_back(row);

    const int steps = _locationController->GetStepsCount(girlIndex);
    const int completed = _locationController->CountTotalCompletedSteps(girlIndex);
    row.SetMaxValue(steps - 1);
    row.SetProgress(completed);
    // A finished girl has no step at this index, so her step type is left unset.
    if (completed < steps) row.SetStepType(_locationController->GetStep(girlIndex, completed).step);

    const int locationId = _locationController->CurrentLocationId();
    const int girlId = _locationController->GetGirlId(locationId, girlIndex);
    if (const auto* chat = _chatManager->GetChatData(girlId)) {
        row.SetAvatar(avatarsAtlas.GetSprite(chat->avatar));
        row.SetName(Localization::Localize(chat->name));
    }

    const int price = _upgradePriceProvider->EvaluatePrice(girlIndex, completed, locationId);
    row.SetPrice(price);
    // The price is captured by value: the player is asked for the amount that the row shows, even
    // if the provider's price changes later.
    row.UpgradeButtonClickedEvent.Subscribe(this, [=, this] { Buy(girlIndex, price); });
}

void UpgradesWindow::Buy(int girlIndex, int price) {
    // On a shortage the window stays open with its buttons usable.
    if (!ui::CheckMoney(price)) return;
    // Blocked before the callback runs, so a second click cannot choose another upgrade while the
    // window closes.
    BlockButtons();
    _upgradeButtonClickedEvent(girlIndex, price);
    Close();
}

void UpgradesWindow::BlockButtons() {
    for (const auto& row : _upgrades) row->ActivateComponent(false);
}

void UpgradesWindow::OnClose() {
    UIWindow::OnClose();
    // Runs after a purchase too, by then following _upgradeButtonClickedEvent.
    _upgradeCanceled();
}

}
