/*
 * Room turns its button's input into events of its own and passes calls on to the girl at an
 * index. UpgradeModeTimer is driven by the press events of a button: Start launches a routine that
 * fills the dial, and Stop ends it and resets the dial. PageIndicator keeps a pool of toggles in
 * step with a pager's current page.
 */
#include "locations/room/room.h"

#include "engine/time/game_time.h"

namespace quorral::locations {

void Room::Describe(Fields& fields) {
    fields.Add("girls", girls).Add("longPressButton", longPressButton);
    fields.Add("horizontalScrollSnap", horizontalScrollSnap);
    fields.Signal("buttonLongPressedEvent", buttonLongPressedEvent);
    fields.Signal("buttonShortPressedEvent", buttonShortPressedEvent);
}

void Room::OnCreated() {
    longPressButton->OnLongPress.Subscribe(this, [this] { buttonLongPressedEvent.Raise(); });
    longPressButton->ShortPressEvent.Subscribe(this, [this] { buttonShortPressedEvent.Raise(); });
}

int Room::GetGirlId(int girlIndex) const {
    return HasGirl(girlIndex) ? girls[girlIndex]->Id() : -1;
}

void Room::UpdateStates(int girlIndex, int stateIndex, bool immediately, Action callback) {
    if (HasGirl(girlIndex)) girls[girlIndex]->UpdateStates(stateIndex, immediately, callback);
}

void Room::ShowBubble(int girlIndex, const std::string& term, Action callback, bool playAudio) {
    if (HasGirl(girlIndex)) girls[girlIndex]->ShowBubble(term, callback, playAudio);
}

void UpgradeModeTimer::Describe(Fields& fields) {
    fields.Add("radialSlider", radialSlider).Add("longPressButton", longPressButton);
    fields.Add("timer", timer).Add("delay", delay);
    fields.Add("scaleValue", scaleValue).Add("unScaleValue", unScaleValue);
}

void UpgradeModeTimer::OnCreated() {
    radialSlider->SetOrigin(FillOrigin::Top);
    longPressButton->LongPressStartedEvent.Subscribe(this, &UpgradeModeTimer::Start);
    longPressButton->LongPressEndedEvent.Subscribe(this, &UpgradeModeTimer::Stop);
    Stop();
}

void UpgradeModeTimer::Start(float duration) {
    if (IsEnabled()) _filling = StartRoutine(Fill(duration));
}

void UpgradeModeTimer::Stop() {
    // The routine stops before the tween is killed, so a press released during the delay never
    // gets to start the scaling.
    _filling.Stop();
    _scaleAnimation.Kill();
    timer->SetScale(unScaleValue);
    radialSlider->SetValue(0);
}

Routine UpgradeModeTimer::Fill(float duration) {
    // Taken before the delay, so the dial counts the whole press: with a delay of 0.3 and a
    // duration of 1, it first appears about 0.3 full.
    const double pressStart = Time().realNow;
    co_await Seconds(delay);
    _scaleAnimation = Scale(timer, scaleValue, delay);
    // The loop has no end of its own; it runs until Stop.
    for (;;) {
        radialSlider->SetValue(static_cast<float>(Time().realNow - pressStart) / duration);
        co_await NextFrame();
    }
}

void PageIndicator::Bind(HorizontalScrollSnap& pager) {
    while (std::ssize(_dots) < pager.PageCount()) {
        _dots.emplace_back(Instantiate<Toggle>(dotTemplate, GetNode()));
    }
    // Dots are never removed: after a pager of 5 pages, one of 3 hides the last two.
    for (int i = 0; i < std::ssize(_dots); ++i) _dots[i]->SetActive(i < pager.PageCount());
    // Without this, the pager bound earlier would go on moving the dots.
    _pageChanges.Cancel();
    _pageChanges = pager.SelectionPageChangedEvent.Subscribe(this, &PageIndicator::ShowPage);
    ShowPage(pager.CurrentPage());
}

void PageIndicator::ShowPage(int page) {
    for (int i = 0; i < std::ssize(_dots); ++i) _dots[i]->SetOn(i == page);
}

}
