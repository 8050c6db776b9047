/*
 * Display parts for the coaches' screens: they show what they are told and report clicks as
 * events, leaving every decision to their owner. The two panels with buttons share SetUsable,
 * which keeps a button and its icon in the same look. BonusInfoPanel remembers the coach type
 * given to UpdateBonusView, and its bonus setters use that type to find their texts, so
 * UpdateBonusView has to come first.
 */
#include "secret_room/coaches/coach_panels.h"

#include "ui/widgets/texts.h"

namespace quorral::secret_room {
namespace {

// Changes the input and both materials together, so that a button never looks usable when it is
// not. The button's node must carry an Image.
void SetUsable(Button& button, Image& icon, const ui::LockLook& look, bool usable) {
    button.SetInteractable(usable);
    button.GetNode().Require<Image>().SetMaterial(look.MaterialFor(usable));
    icon.SetMaterial(look.MaterialFor(usable));
}

}

void CoachView::Describe(Fields& fields) {
    fields.Add("coachType", coachType).Add("animatedGirlView", animatedGirlView);
    fields.Add("levelLabel", levelLabel).Add("activatedStateView", activatedStateView);
    fields.Add("selectedStateView", selectedStateView).Add("fadeDuration", fadeDuration);
    fields.Add("fadeInValue", fadeInValue).Add("fadeOutValue", fadeOutValue);
}

void CoachView::UpgradeState(int index, bool immediately) {
    animatedGirlView->UpdateStates(index, immediately);
}

void CoachView::SetActivated(bool activated) {
    // The exchange stores the new state and returns the old one. A repeated call with the same
    // state ends here and does not restart the fade.
    if (std::exchange(_activated, activated) == activated) return;
    // A fade still running the other way would compete with the new one for the same view.
    _fade.Kill();
    _fade = Fade(activatedStateView, activated ? fadeInValue : fadeOutValue, fadeDuration);
    // This view switches at once, while the other one fades.
    selectedStateView->SetActive(activated);
}

void CoachesRoomUpgradePanel::Describe(Fields& fields) {
    fields.Add("upgradeButton", upgradeButton).Add("upgradeButtonIcon", upgradeButtonIcon);
    fields.Add("upgradePriceLabel", upgradePriceLabel).Add("freePriceTextKey", freePriceTextKey);
    fields.Add("completedTextKey", completedTextKey);
    _look.Describe(fields);
}

void CoachesRoomUpgradePanel::OnCreated() {
    // The click is only passed on; the panel upgrades nothing itself.
    upgradeButton->ClickedEvent.Subscribe(this, [this] { UpgradeButtonClickedEvent.Raise(); });
}

void CoachesRoomUpgradePanel::SetCompleted(bool completed) {
    SetUsable(*upgradeButton, *upgradeButtonIcon, _look, !completed);
    upgradePriceLabel->SetColor(_look.ColorFor(!completed));
    // Setting it back to false restores the button and the colour but not the text, so the owner
    // has to write the price again.
    if (completed) upgradePriceLabel->SetTerm(completedTextKey.key);
}

// Only builds the text and leaves the label unchanged.
std::string CoachesRoomUpgradePanel::GetPriceText(int price) const {
    return ui::PriceText(price, freePriceTextKey);
}

void BonusInfoPanel::Describe(Fields& fields) {
    fields.Add("icon", icon).Add("bonusesAtlas", bonusesAtlas);
    // A layout may leave out the optional labels, so every setter checks for its label before
    // using it.
    fields.Optional("timerLabel", timerLabel).Optional("descriptionLabel", descriptionLabel);
    fields.Optional("currentLevelBonusLabel", currentLevelBonusLabel);
    fields.Add("currentLevelBonusTextKey", currentLevelBonusTextKey);
    fields.Optional("nextLevelBonusLabel", nextLevelBonusLabel);
    fields.Add("nextLevelBonusTextKey", nextLevelBonusTextKey);
    fields.Optional("activationLabel", activationLabel).Optional("upgradeLabel", upgradeLabel);
    fields.Optional("skillLabel", skillLabel).Optional("nextLevelLabel", nextLevelLabel);
}

void BonusInfoPanel::OnCreated() {
    _bonusDescriptions =
        _configManager->GetConfig<config::BonusDescriptions>(config::BonusDescriptions::Key);
}

void BonusInfoPanel::UpdateBonusView(CoachType type) {
    // Stored even if the type has no description, so that later bonus texts cannot come from the
    // coach shown before.
    _coachType = type;
    const auto* description = _bonusDescriptions.Find(type);
    if (!description) return;
    SetIcon(bonusesAtlas.GetSprite(description->bonusIcon));
    if (descriptionLabel) descriptionLabel->SetTerm(description->bonusName);
    if (activationLabel) activationLabel->SetTerm(description->bonusActivation);
    if (upgradeLabel) upgradeLabel->SetTerm(description->bonusUpgrade);
}

void BonusInfoPanel::SetCurrentLevelBonusLabel(int bonus) {
    // The skill text is filled along with this label, so a layout that has skillLabel needs this
    // one too.
    if (!currentLevelBonusLabel) return;
    currentLevelBonusLabel->SetTerm(currentLevelBonusTextKey.key, bonus);
    const auto* description = _bonusDescriptions.Find(_coachType);
    // The bonus goes in for {0}, so a bonus of 15 puts 15 into the coach's own sentence.
    if (skillLabel && description) skillLabel->SetTerm(description->bonusSkill, bonus);
}

void BonusInfoPanel::SetNextLevelBonusLevel(int bonus) {
    // The same pairing holds here: nextLevelLabel is filled only where this label exists.
    if (!nextLevelBonusLabel) return;
    nextLevelBonusLabel->SetTerm(nextLevelBonusTextKey.key, bonus);
    const auto* description = _bonusDescriptions.Find(_coachType);
    if (nextLevelLabel && description) nextLevelLabel->SetTerm(description->bonusNextLevel, bonus);
}

// Hides or shows both next-level texts together and leaves their contents as they are.
void BonusInfoPanel::ShowNextLevelBonusLabel(bool visible) {
    if (nextLevelBonusLabel) nextLevelBonusLabel->SetActive(visible);
    if (nextLevelLabel) nextLevelLabel->SetActive(visible);
}

void BonusInfoPanel::UpdateTimerLabel(TimeSpan timeSpan) {
    if (timerLabel) timerLabel->SetText(ui::CountdownText(timeSpan));
}

void FreeActivationButton::Describe(Fields& fields) {
    fields.Add("label", label).Add("button", button).Add("icon", icon);
    fields.Add("normalTextKey", normalTextKey);
    _look.Describe(fields);
}

void FreeActivationButton::OnCreated() {
    button->ClickedEvent.Subscribe(this, [this] { ActivationButtonClickedEvent.Raise(); });
}

// Leaves the label's text alone, so the owner may show something else there while the button is
// disabled.
void FreeActivationButton::SetDisabled(bool disabled) {
    SetUsable(*button, *icon, _look, !disabled);
}

void FreeActivationButton::Enable() {
    // Puts the normal text back, replacing whatever the label showed in the meantime.
    label->SetText(normalTextKey.Localize());
    SetDisabled(false);
}

}
