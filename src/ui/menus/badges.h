// The numbered badges of menu entries, and the base of the watchers that drive them.
#pragma once

#include "engine/ui/label.h"

namespace quorral::ui {

/// Grows in while there is something to do.
class NotificationIndicator : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void SetCounter(int counter);

private:
    void OnBuilt() override { GetNode().SetScale(unScaleValue); }

    Ref<Label> label;
    float scaleDuration = 0.3f;
    Vec2 scaleValue{1, 1};
    Vec2 unScaleValue;
};

/// A feature's watcher computes its count when created and on every change, and calls ShowCount.
class NotificationWatcher : public Behaviour {
public:
    void Describe(Fields& fields) override;

    int GetNotificationsCount() const { return NotificationCount; }
    void UpdateNotificationsCount(int count);

    int NotificationCount = 0;
    Event<int> NotificationsUpdatedEvent;

protected:
    void UpdateNotificationIndicator() { notificationIndicator->SetCounter(NotificationCount); }
    /// Both of the above.
    void ShowCount(int count);
    /// For watchers that poll.
    void ShowCountIfChanged(int count);

    Ref<NotificationIndicator> notificationIndicator;
};

/// The badge of the drop-down menu's button: the sum of the badges inside.
class TopMenuNotificationWatcher : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnActivated() override { ShowSum(); }
    void ShowSum();

    Ref<NotificationIndicator> notificationIndicator;
    std::vector<Ref<NotificationWatcher>> notificationWatchers;
};

}
