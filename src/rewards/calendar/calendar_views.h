// The parts of the reward calendar's window: a day with its rewards, and the monthly track.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "rewards/calendar/calendar_config.h"
#include "ui/rewards/reward_icons.h"

namespace quorral::rewards::calendar {

class RewardView : public Component {
public:
    void Describe(Fields& fields) override;
    void SetIcon(Sprite sprite);
    void SetLabel(std::string text);

private:
    Ref<Image> icon;
    Ref<Label> label;
};

class DailyItemView : public Component {
public:
    void Describe(Fields& fields) override;

    int DayNumber() const { return _dayNumber; }
    void SetDayNumber(int dayNumber);
    /// For the days up to the current one.
    void SetActiveState(bool active) { activeState->SetActive(active); }
    /// For the day whose reward is waiting.
    void SetSelected(bool selected) { pointer->SetActive(selected); }
    void SetCollected(bool collected) { collectedMark->SetActive(collected); }
    void AddReward(const config::Reward& reward);

private:
    Ref<Label> dayLabel;
    Ref<Label> dayCompletedLabel;
    Term dayAlias;
    Ref<Node> activeState;
    Ref<Node> pointer;
    Ref<Node> collectedMark;
    Ref<Node> rewardsHolder;
    Template rewardView;
    std::vector<ui::RewardIcon<RewardType>> rewardIcons;

    int _dayNumber = 0;
};

/// Shows its day until it is reached, and a mark from then on.
class MonthlyPoint : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("dayLabel", dayLabel).Add("mark", mark); }
    void SetDay(int day) { dayLabel->SetText(std::to_string(day)); }
    void SetMark(bool active);

private:
    void OnCreated() override { mark->SetActive(false); }

    Ref<Label> dayLabel;
    Ref<Node> mark;
};

class MonthlyProgressView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetMaxProgess(int maxValue) { progress->SetMaxValue(static_cast<float>(maxValue)); }
    void SetProgress(int value, bool animated);
    /// Labels the points, and marks those that the progress last set has reached.
    void InitializeMonthlyPoints(const std::vector<config::CalendarItem>& items);
    void SetMark(int index, bool active);

private:
    std::vector<Ref<MonthlyPoint>> points;
    Ref<Slider> progress;
    float valueChangeDuration = 0.4f;

    int _value = 0;
};

}
