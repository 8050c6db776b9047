// A location's room, whose girls stand on the pages of a pager, and the widgets that follow it.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/slider.h"
#include "ui/girls/girl_views.h"
#include "ui/input/long_press_button.h"

namespace quorral::locations {

/// A girl's index is her page. An index without a girl is ignored, and its callback does not run.
class Room : public Component {
public:
    void Describe(Fields& fields) override;

    int GirlsCount() const { return static_cast<int>(girls.size()); }
    /// -1 for an index without a girl.
    int GetGirlId(int girlIndex) const;
    void UpdateStates(int girlIndex, int stateIndex, bool immediately, Action callback);
    void ShowBubble(int girlIndex, const std::string& term, Action callback, bool playAudio);

    HorizontalScrollSnap& ScrollSnap() const { return *horizontalScrollSnap; }
    bool SwipeEnabled() const { return horizontalScrollSnap->IsSwipeEnabled(); }
    void BlockSwipe(bool blocked) { horizontalScrollSnap->SetSwipeEnabled(!blocked); }
    void BlockLongPressButton(bool blocked) { longPressButton->SetEnabled(!blocked); }

    Event<> buttonLongPressedEvent;
    Event<> buttonShortPressedEvent;

private:
    void OnCreated() override;
    bool HasGirl(int girlIndex) const { return girlIndex >= 0 && girlIndex < GirlsCount(); }

    std::vector<Ref<ui::GirlViewBase>> girls;
    Ref<ui::LongPressButton> longPressButton;
    Ref<HorizontalScrollSnap> horizontalScrollSnap;
};

/// A dial that fills while a finger is held on a girl. Disabled, it stays hidden.
class UpgradeModeTimer : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Start(float duration);
    void Stop();
    Routine Fill(float duration);

    Ref<RadialSlider> radialSlider;
    Ref<ui::LongPressButton> longPressButton;
    Ref<Node> timer;
    float delay = 0.3f;
    Vec2 scaleValue{1, 1};
    Vec2 unScaleValue;
    Tween _scaleAnimation;
    RoutineHandle _filling;
};

/// A dot for each page of whichever pager it was bound to last.
class PageIndicator : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("dotTemplate", dotTemplate); }
    void Bind(HorizontalScrollSnap& pager);

private:
    void ShowPage(int page);

    /// With a toggle on its root.
    Template dotTemplate;
    std::vector<Ref<Toggle>> _dots;
    Subscription _pageChanges;
};

}
