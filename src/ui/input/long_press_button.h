// Tells a short press from one that is held, and stands back while its pager changes page.
#pragma once

#include "engine/ui/scroll_snap.h"

namespace quorral::ui {

class LongPressButton : public PointerHandler {
public:
    /// Seconds of real time.
    static constexpr float LongPressDuration = 0.9f;

    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit() override { _pressed = false; }

    /// "onLongPressEvent" in templates.
    Event<> OnLongPress;
    /// With the duration that will make the press long.
    Event<float> LongPressStartedEvent;
    /// A timed press ended, whatever the reason. Also follows every release.
    Event<> LongPressEndedEvent;
    Event<> ShortPressEvent;

private:
    void OnCreated() override;
    void Update() override;
    void EndPress();
    bool IsLong() const;

    Ref<HorizontalScrollSnap> horizontalScrollSnap;

    bool _pressed = false;
    double _pressedTime = -LongPressDuration;
    bool _pagerAtRest = true;
};

}
