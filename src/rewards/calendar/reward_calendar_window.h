// The reward calendar's window. It stays open only while the network confirms today's date.
#pragma once

#include "core/tutorial/tutorial_manager.h"
#include "core/windows/window.h"
#include "engine/ui/button.h"
#include "rewards/calendar/calendar_manager.h"
#include "rewards/calendar/calendar_views.h"

namespace quorral::rewards::calendar {

class RewardCalendarWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

    /// Collects what is waiting and then closes; with nothing waiting it only closes.
    void CollectReward();
    /// Shows again which days are reached and which one is waiting.
    void Reset();
    void UpdateTouchHandlerLabel();
    /// Answers the index of the monthly item that the progress stands on, or -1.
    int UpdateMonthlyProgress();
    /// These are empty when there is nothing to present.
    Sequence ShowMonthlyRewardAnimation(int calendarItemIndex);
    Sequence ShowDailyRewardAnimation(int calendarItemIndex);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void FixedUpdate() override;
    Sequence Present(const std::vector<config::CalendarItem>& items, int index);

    std::vector<Ref<DailyItemView>> dailyItemView;
    Template calendarRewardAnimationTemplate;
    Ref<MonthlyProgressView> monthlyProgressView;
    Ref<Label> timerLabel;
    Term timerAlias;
    Ref<Button> touchHandler;
    Ref<Label> touchHandlerLabel;
    Term collectTextKey;
    Term closeTextKey;

    ManagerReference<CalendarManager> _calendarManager;
    ManagerReference<TutorialManager> _tutorialManager;
    bool _collecting = false;
};

}
