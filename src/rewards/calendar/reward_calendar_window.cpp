/*
 * Shows the calendar and gives its single touch handler two jobs, collecting and closing. Open
 * fills in the days and the monthly track, then subscribes to the manager so that the days are
 * redrawn when a reward falls due. CollectReward records the collection first, then builds the
 * monthly and daily presentations, which apply the rewards, and closes after both have played.
 * Meanwhile FixedUpdate keeps the countdown and the caption current.
 */
#include "rewards/calendar/reward_calendar_window.h"

#include "rewards/calendar/calendar_reward_animation.h"
#include "ui/widgets/texts.h"

namespace quorral::rewards::calendar {

void RewardCalendarWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("dailyItemView", dailyItemView).Add("monthlyProgressView", monthlyProgressView);
    fields.Add("calendarRewardAnimationTemplate", calendarRewardAnimationTemplate);
    fields.Add("timerLabel", timerLabel).Add("timerAlias", timerAlias);
    fields.Add("touchHandler", touchHandler).Add("touchHandlerLabel", touchHandlerLabel);
    fields.Add("collectTextKey", collectTextKey).Add("closeTextKey", closeTextKey);
}

void RewardCalendarWindow::OnCreated() {
    TutorialContainer& lesson = *_tutorialManager->GetTutorial(tutorial::Calendar);
    // Without this check every later opening would push the lesson one step further.
    if (!lesson.IsStepCompleted("open_calendar")) lesson.MoveNext();
}

void RewardCalendarWindow::OnDestroyed() {
    TutorialContainer& lesson = *_tutorialManager->GetTutorial(tutorial::Calendar);
    // A lesson left unfinished when the window goes is reset; a completed one stays as it is.
    if (!lesson.Completed()) lesson.Reset();
}

void RewardCalendarWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    if (!_calendarManager->IsCalendarAvailable()) {
        Window::Open(windowsManager, args);
        windowsManager.Open("NoConnectionWindow");
        // Returns before any subscription, so a refused window neither collects nor listens to the
        // manager.
        return Remove();
    }
    UIWindow::Open(windowsManager, args);
    UpdateTouchHandlerLabel();
    touchHandler->ClickedEvent.Subscribe(this, &RewardCalendarWindow::CollectReward);

    const auto& days = _calendarManager->GetDailyRewards();
    for (std::size_t i = 0; i < days.size(); ++i) {
        // The checked access throws if there are more days than views. The unchecked ones below
        // and in Reset rely on it having passed.
        dailyItemView.at(i)->SetDayNumber(days[i].day);
        for (const config::Reward& reward : days[i].rewards) dailyItemView[i]->AddReward(reward);
    }
    Reset();
    monthlyProgressView->SetMaxProgess(_calendarManager->MonthlyTrackLength());
    // Must come before the points are initialized, since they are marked from the progress set
    // here.
    UpdateMonthlyProgress();
    monthlyProgressView->InitializeMonthlyPoints(_calendarManager->GetMonthlyRewards());
    _calendarManager->CalendarRestoredEvent.Subscribe(this, &RewardCalendarWindow::Reset);
}

void RewardCalendarWindow::FixedUpdate() {
    if (!_calendarManager->IsCalendarAvailable()) Close();
    const TimeSpan left = _calendarManager->TimeLeft();
    // Once the countdown is over the caption is chosen anew on each step, because the reward also
    // needs an agreed date, which may arrive later.
    if (!ui::ShowCountdown(*timerLabel, timerAlias, left)) UpdateTouchHandlerLabel();
}

// Runs on many fixed steps in a row while a reward waits, so it may only set states and must not
// add anything.
void RewardCalendarWindow::Reset() {
    const int current = _calendarManager->GetDailyIndex();
    for (int i = 0; i < std::ssize(_calendarManager->GetDailyRewards()); ++i) {
        // With an index of 2, days 0 to 2 are active, 0 and 1 are collected, and 2 has the pointer
        // if its reward is due. After the seventh collection the index is 7: all seven are
        // collected and none is selected.
        dailyItemView[i]->SetActiveState(i <= current);
        dailyItemView[i]->SetSelected(i == current && _calendarManager->IsRewardAvailable());
        dailyItemView[i]->SetCollected(i < current);
    }
}

void RewardCalendarWindow::UpdateTouchHandlerLabel() {
    const Term& caption = _calendarManager->IsRewardAvailable() ? collectTextKey : closeTextKey;
    touchHandlerLabel->SetTerm(caption.key);
}

int RewardCalendarWindow::UpdateMonthlyProgress() {
    const int progress = _calendarManager->MonthlyProgress();
    monthlyProgressView->SetProgress(progress, true);
    const auto& items = _calendarManager->GetMonthlyRewards();
    const auto* reached = FindBy(items, &config::CalendarItem::day, progress);
    // Only an exact match counts. With items at days 5 and 10, a progress of 10 gives index 1 and
    // a progress of 7 gives -1.
    const int index = reached ? static_cast<int>(reached - items.data()) : -1;
    monthlyProgressView->SetMark(index, true);
    return index;
}

void RewardCalendarWindow::CollectReward() {
    // Once a collection is recorded no reward is available, so without this flag a second touch
    // would close the window in the middle of the presentation. It is never cleared, as the
    // sequence ends by closing.
    if (_collecting) return;
    if (!_calendarManager->IsRewardAvailable()) return Close();
    _collecting = true;

    // Read before IncreaseIndex moves it on: at index 3 the reward of item 3 is presented and the
    // index becomes 4. The monthly item is instead looked up with the progress after the increase,
    // so an item for day 5 pays on the fifth collection.
    const int day = _calendarManager->GetDailyIndex();
    _calendarManager->IncreaseIndex();
    Reset();
    // Both are set up now, so that neither reward is lost if the window closes in between.
    const Sequence monthly = ShowMonthlyRewardAnimation(UpdateMonthlyProgress());
    const Sequence daily = ShowDailyRewardAnimation(day);
    NewSequence().Append(monthly).Append(daily).Call([this] { Close(); });
}

Sequence RewardCalendarWindow::ShowMonthlyRewardAnimation(int calendarItemIndex) {
    return Present(_calendarManager->GetMonthlyRewards(), calendarItemIndex);
}

Sequence RewardCalendarWindow::ShowDailyRewardAnimation(int calendarItemIndex) {
    return Present(_calendarManager->GetDailyRewards(), calendarItemIndex);
}

Sequence RewardCalendarWindow::Present(const std::vector<config::CalendarItem>& items, int index) {
    if (index < 0 || index >= std::ssize(items) || items[index].rewards.empty()) return {};
    // Every presented item gets an animation of its own, so the monthly and the daily one share no
    // state, and each is destroyed when its sequence ends.
    const Ref<CalendarRewardAnimation> animation =
        Instantiate<CalendarRewardAnimation>(calendarRewardAnimationTemplate, GetNode());
    return animation->Show(items[index].rewards, {this, [=] { animation->GetNode().Destroy(); }});
}

}
