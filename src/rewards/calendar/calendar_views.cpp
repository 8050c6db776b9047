/*
 * Draws what the window hands over and asks no manager itself. A day creates one small view per
 * reward under its holder, while the monthly track moves a slider and marks a row of points. The
 * track remembers the last progress it was given, and its points are marked from that number.
 */
#include "rewards/calendar/calendar_views.h"

#include "core/numbers/value_formatter.h"

namespace quorral::rewards::calendar {

void RewardView::Describe(Fields& fields) {
    fields.Optional("icon", icon).Optional("label", label);
}

void RewardView::SetIcon(Sprite sprite) {
    // A template may leave out the icon or the label; setting a missing one does nothing.
    if (icon) icon->SetSprite(std::move(sprite));
}

void RewardView::SetLabel(std::string text) {
    if (label) label->SetText(std::move(text));
}

void DailyItemView::Describe(Fields& fields) {
    fields.Add("dayLabel", dayLabel).Add("dayCompletedLabel", dayCompletedLabel);
    fields.Add("dayAlias", dayAlias).Add("activeState", activeState).Add("pointer", pointer);
    fields.Add("collectedMark", collectedMark).Add("rewardsHolder", rewardsHolder);
    fields.Add("rewardView", rewardView).Add("rewardIcons", rewardIcons);
}

void DailyItemView::SetDayNumber(int dayNumber) {
    _dayNumber = dayNumber;
    dayLabel->SetTerm(dayAlias.key, dayNumber);
    dayCompletedLabel->SetTerm(dayAlias.key, dayNumber);
}

void DailyItemView::AddReward(const config::Reward& reward) {
    // Each call adds a view and none is removed, so a reward added twice shows twice.
    auto& view = Instantiate<RewardView>(rewardView, *rewardsHolder);
    view.SetIcon(ui::IconOf(rewardIcons, reward.type));
    view.SetLabel(ValueFormatter::Format(reward.amount));
}

void MonthlyPoint::SetMark(bool active) {
    mark->SetActive(active);
    dayLabel->SetActive(!active);
}

void MonthlyProgressView::Describe(Fields& fields) {
    fields.Add("points", points).Add("progress", progress);
    fields.Add("valueChangeDuration", valueChangeDuration);
}

void MonthlyProgressView::SetProgress(int value, bool animated) {
    // Stored at once even if the slider is still moving, so points initialized right afterwards
    // are marked for the final value.
    _value = value;
    if (animated) {
        Animate(progress, &Slider::Value, &Slider::SetValue, value, valueChangeDuration);
    } else {
        progress->SetValue(static_cast<float>(value));
    }
}

void MonthlyProgressView::InitializeMonthlyPoints(const std::vector<config::CalendarItem>& items) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // There must be an item for every point, or at() throws. With a progress of 5, points for
        // days 3 and 5 are marked and one for day 7 is not.
        points[i]->SetDay(items.at(i).day);
        points[i]->SetMark(_value >= items[i].day);
    }
}

void MonthlyProgressView::SetMark(int index, bool active) {
    // An index of -1, meaning that no item was reached, is ignored here, so callers need not check
    // for it.
    if (index >= 0 && index < std::ssize(points)) points[index]->SetMark(active);
}

}
