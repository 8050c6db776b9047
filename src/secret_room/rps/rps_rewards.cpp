/*
 * Animates running totals and lists what is won for the player to take. Show keeps a pointer to
 * the caller's winnings, which marks the decision as open. Collect pays and announces it, while
 * TryAgain pays, charges for another game and asks for a restart. Each clears the pointer once it
 * succeeds, so later clicks do nothing until the next Show.
 */
#include "secret_room/rps/rps_rewards.h"

#include "core/numbers/value_formatter.h"
#include "core/util/list_extensions.h"
#include "secret_room/purchases.h"

namespace quorral::secret_room::rps {
namespace {

// One way only: a full switch fades the cover in and out, so it takes 1 second.
constexpr float ContentFadeDuration = 0.5f;

}

void RewardView::Describe(Fields& fields) {
    fields.Optional("rewardIcon", rewardIcon).Add("amountLabel", amountLabel);
    fields.Add("rewards", rewards);
}

void RewardView::SetRewardIcon(CurrencyType type) {
    const Sprite icon = ui::IconOf(rewards, type);
    // A currency without an icon leaves the previous picture in place.
    if (rewardIcon && icon) rewardIcon->SetSprite(icon);
}

void RewardView::Show(CurrencyType type, int amount) {
    SetRewardIcon(type);
    SetAmountLabel(ToCurrencyString(amount));
}

Sequence RewardPanel::SetReward(CurrencyType type, int total) {
    RewardPanelItem* item = FindBy(rewardItems, &RewardPanelItem::type, type);
    if (!item) return {};
    const Ref<RewardView> view = item->rewardView;
    view->SetRewardIcon(type);
    const auto showAmount = [view](int amount) { view->SetAmountLabel(ToCurrencyString(amount)); };
    // The stored amount becomes the new total at once, while the label catches up. Going from 30
    // to 50, it counts over 0.3 seconds as the view grows to 1.2, then shrinks back in 0.2.
    return NewSequence()
        .Append(Scale(view, 1.2f, 0.3f))
        .Join(Count(std::exchange(item->amount, total), total, 0.3f, showAmount))
        .Append(Scale(view, 1, 0.2f));
}

void RPSRewardView::Describe(Fields& fields) {
    fields.Add("windowContent", windowContent).Add("rewardViewContent", rewardViewContent);
    fields.Add("rewardViewTemplate", rewardViewTemplate).Add("rewardsHolder", rewardsHolder);
    fields.Add("collectButton", collectButton).Add("tryAgainButton", tryAgainButton);
    fields.Add("tryAgainButtonLabel", tryAgainButtonLabel);
    fields.Add("tryAgainButtonTextTemplate", tryAgainButtonTextTemplate).Add("fader", fader);
    fields.Add("collectClip", collectClip);
}

void RPSRewardView::OnCreated() {
    collectButton->ClickedEvent.Subscribe(this, &RPSRewardView::Collect);
    tryAgainButton->ClickedEvent.Subscribe(this, &RPSRewardView::TryAgain);
    rewardViewContent->SetActive(false);
    fader->SetAlpha(0);
    SetActive(false);
}

void RPSRewardView::Show(Winnings& rewards, const config::RPSGirl& girl) {
    _rewards = &rewards;
    _girl = girl;
    // Collect leaves the list switched on, so it is put out until the fader covers the swap.
    rewardViewContent->SetActive(false);
    SetActive(true);
    SwitchContent(true);
    ListRewards();
    tryAgainButtonLabel->SetTerm(tryAgainButtonTextTemplate.key, ToCurrencyString(girl.price));
}

Sequence RPSRewardView::Hide() {
    return SwitchContent(false).Call([this] { SetActive(false); });
}

Sequence RPSRewardView::SwitchContent(bool toRewards) {
    // An unfinished switch would otherwise go on and swap the contents back.
    _fade.Kill();
    fader->SetActive(true);
    _fade = NewSequence()
                .Append(Fade(fader, 1, ContentFadeDuration))
                .Call([=, this] {
                    rewardViewContent->SetActive(toRewards);
                    windowContent->SetActive(!toRewards);
                })
                .Append(Fade(fader, 0, ContentFadeDuration))
                .Call([this] { fader->SetActive(false); });
    return _fade;
}

void RPSRewardView::ListRewards() {
    // Rows of an earlier game would otherwise stay beside the new ones.
    rewardsHolder->DestroyChildren();
    for (const auto& [type, amount] : _rewards->Entries()) {
        if (amount <= 0) continue;
        Instantiate<RewardView>(rewardViewTemplate, *rewardsHolder).Show(type, amount);
    }
}

void RPSRewardView::Collect() {
    if (!_rewards) return;
    std::exchange(_rewards, nullptr)->Pay();
    if (collectClip) _audioManager->Play(collectClip);
    RewardCollectedEvent.Raise();
}

void RPSRewardView::TryAgain() {
    if (!_rewards) return;
    // First, so that the coins just won count towards the price.
    _rewards->Pay();
    // If the price can't be met, the pointer stays and the player can still collect. Pay then
    // credits nothing twice.
    if (!TrySpendMoney(_girl.price, "rps_retry")) return;
    _rewards = nullptr;
    Hide();
    RestartEvent.Raise();
}

}
