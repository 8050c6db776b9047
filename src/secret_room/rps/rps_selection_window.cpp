/*
 * Lists the opponents, prices a game against each and starts the one picked. Open reads the config
 * and the refresh date before it builds the rows, because locks and prices depend on them. The
 * refresh date decides whether a pick costs the free attempt price or the girl's own. A row only
 * reports its click; Pick checks the lock, takes the payment, opens the match and closes the list.
 */
#include "secret_room/rps/rps_selection_window.h"

#include "core/windows/windows_manager.h"
#include "secret_room/purchases.h"
#include "ui/widgets/texts.h"

namespace quorral::secret_room::rps {

void RPSGirlSelectionView::Describe(Fields& fields) {
    fields.Add("avatar", avatar).Add("nameLabel", nameLabel).Add("selectButton", selectButton);
    fields.Add("priceLabel", priceLabel).Add("freePriceTextKey", freePriceTextKey);
    fields.Add("priceTextTemplate", priceTextTemplate);
    fields.Add("bonusCoefficientLabel", bonusCoefficientLabel);
    fields.Add("bonusCoefficientTextTemplate", bonusCoefficientTextTemplate);
    fields.Add("lockView", lockView).Add("unlockLevelLabel", unlockLevelLabel);
    fields.Add("unlockLevelTextKey", unlockLevelTextKey).Add("coachLabel", coachLabel);
    fields.Add("canvasGroup", canvasGroup);
}

void RPSGirlSelectionView::OnCreated() {
    selectButton->ClickedEvent.Subscribe(this, [this] { GirlSelectedEvent.Raise(); });
}

void RPSGirlSelectionView::SetPriceLabel(int price) {
    const std::string text = ui::PriceText(price, freePriceTextKey);
    // The text for a price of 0 is shown bare; other prices go into the template, which adds the
    // sprite.
    priceLabel->SetText(price == 0 ? text : FormatText(priceTextTemplate, text));
}

void RPSGirlSelectionView::SetBonusCoefficientLabel(float coefficient) {
    bonusCoefficientLabel->SetText(FormatText(bonusCoefficientTextTemplate, coefficient));
}

void RPSGirlSelectionView::SetLock(bool locked) {
    lockView->SetActive(locked);
    // A locked row loses its button, so it shows the lock or the button but not both.
    selectButton->SetActive(!locked);
}

void RPSSelectionWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("girlSelectionViewTemplate", girlSelectionViewTemplate);
    fields.Add("girlsListHolder", girlsListHolder).Add("avatarsAtlas", avatarsAtlas);
    fields.Add("timerLabel", timerLabel).Add("timerTextKey", timerTextKey);
    fields.Add("fadeDuration", fadeDuration).Add("fadeInValue", fadeInValue);
    fields.Add("fadeOutValue", fadeOutValue).Add("scaleDuration", scaleDuration);
    fields.Add("scaleValue", scaleValue).Add("unScaleValue", unScaleValue);
    fields.Add("interval", interval);
}

void RPSSelectionWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    // Without a first argument an empty Action is called instead.
    args.Get<Action>(0).value_or(Action())();
    args.Read(1, _onWindowClosed);

    _config = _configManager->GetConfig<config::RPSGirls>(config::RPSGirls::Key);
    _refreshDate = _dataSaver->GetData(RefreshDateKey, DateTime());
    RefillFreeAttempts();
    // The label starts invisible like the rows, and AnimateRows fades them in together.
    timerLabel->SetAlpha(0);
    for (int index = 0; index < std::ssize(_config.girls); ++index) AddRow(index);
    AnimateRows(fadeInValue, scaleValue);
}

void RPSSelectionWindow::FixedUpdate() {
    const bool waiting = !IsFreeAttemptsAvailable();
    timerLabel->SetActive(waiting);
    // The time is asked for only while waiting, when it is still positive.
    if (waiting) timerLabel->SetTerm(timerTextKey.key, ui::CountdownText(TimeLeft()));
    RefillFreeAttempts();
}

void RPSSelectionWindow::OnClose() {
    // The closing callback and the base class wait until the rows have faded out.
    AnimateRows(fadeOutValue, unScaleValue).Call([this] {
        _onWindowClosed();
        UIWindow::OnClose();
    });
}

void RPSSelectionWindow::RefillFreeAttempts() {
    if (_refreshDate < DateTime::Now()) _freeAttemptsCount = _config.freeAttemptsCount;
}

void RPSSelectionWindow::UseFreeAttempt() {
    // A count of 3 drops to 2 and returns; a count of 1 drops to 0 and starts the wait.
    if (--_freeAttemptsCount > 0) return;
    _refreshDate = DateTime::Now() + _config.freeAttemptsRefreshTimeSpan;
    _dataSaver->PutData(RefreshDateKey, _refreshDate);
}

bool RPSSelectionWindow::IsLocked(int index) const {
    // Girls and coaches are matched by position, so both lists must keep the same order. With an
    // unlockLevel of 3, a coach at level 2 keeps her locked and level 3 opens her.
    return _bonusManager->GetCoach(index).Level() < _config.girls[index].unlockLevel;
}

int RPSSelectionWindow::PriceOf(const config::RPSGirl& girl) const {
    return IsFreeAttemptsAvailable() ? _config.freeAttemptPrice : girl.price;
}

void RPSSelectionWindow::AddRow(int index) {
    const config::RPSGirl& girl = _config.girls[index];
    auto& row = Instantiate<RPSGirlSelectionView>(girlSelectionViewTemplate, *girlsListHolder);
    row.GetNode().SetName(fmt::format("opponent{}", index + 1));
    row.SetAvatar(avatarsAtlas.GetSprite(girl.avatar));
    row.SetNameLabel(Localization::Localize(girl.name));
    row.SetLock(IsLocked(index));
    row.SetPriceLabel(PriceOf(girl));
    row.SetBonusCoefficientLabel(girl.coefficient);
    row.SetUnlockLevelLabel(girl.unlockLevel);
    row.SetCoachLabel(_bonusManager->GetCoach(index).NameKey());
    // The index is captured by value, as the row's event outlives this call.
    row.GirlSelectedEvent.Subscribe(this, [=, this] { Pick(index); });
    row.CanvasGroup().SetAlpha(0);
    // Together with the zero alpha, this is the state from which AnimateRows brings the row in.
    row.GetNode().SetScale(unScaleValue);
    _girlSelectionViews.emplace_back(row);
}

Sequence RPSSelectionWindow::AnimateRows(float alpha, float scale) {
    // Closing during the opening animation takes the rows over from where they are, without two
    // animations pulling at them.
    _rowsAnimation.Kill();
    _rowsAnimation = NewSequence().Append(Fade(timerLabel, alpha, fadeDuration));
    float start = 0;
    for (const auto& row : _girlSelectionViews) {
        _rowsAnimation.Insert(start, Fade(row->CanvasGroup(), alpha, fadeDuration));
        _rowsAnimation.Insert(start, Scale(row, scale, scaleDuration));
        // With the default values the third row starts at 0.2 seconds and is done at 0.6.
        start += interval;
    }
    return _rowsAnimation;
}

void RPSSelectionWindow::Pick(int index) {
    const config::RPSGirl& girl = _config.girls[index];
    // Read before UseFreeAttempt, which may move the refresh date and so end the free price.
    const bool free = IsFreeAttemptsAvailable();
    // The lock is tested first, so a locked girl costs nothing. A failed payment leaves the list
    // open and the free attempt unused.
    if (IsLocked(index) || !TrySpendMoney(PriceOf(girl), "rps_select_girl")) return;
    if (free) UseFreeAttempt();
    _windowsManager->Open("RPSWindow", {girl});
    Close();
}

}
