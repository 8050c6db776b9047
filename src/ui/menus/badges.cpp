/*
 * Carries counts from watchers to badges. A watcher stores its count, raises its event and updates
 * its own badge, while the top menu's watcher listens to those events and shows the total on
 * another badge.
 */
#include "ui/menus/badges.h"

namespace quorral::ui {

void NotificationIndicator::Describe(Fields& fields) {
    fields.Add("label", label).Add("scaleDuration", scaleDuration);
    fields.Add("scaleValue", scaleValue).Add("unScaleValue", unScaleValue);
}

void NotificationIndicator::SetCounter(int counter) {
    Scale(this, counter > 0 ? scaleValue : unScaleValue, scaleDuration);
    // At zero or below the old number stays, so the text does not change while the badge shrinks
    // away.
    if (counter > 0) label->SetText(std::to_string(counter));
}

void NotificationWatcher::Describe(Fields& fields) {
    fields.Add("notificationIndicator", notificationIndicator);
}

void NotificationWatcher::UpdateNotificationsCount(int count) {
    // Stored before the event, because ShowSum reads this field and not the event's value.
    NotificationCount = count;
    NotificationsUpdatedEvent.Raise(count);
}

void NotificationWatcher::ShowCount(int count) {
    UpdateNotificationsCount(count);
    UpdateNotificationIndicator();
}

void NotificationWatcher::ShowCountIfChanged(int count) {
    // The count starts at 0 and the badge starts unscaled, so a first poll that finds 0 has
    // nothing to do.
    if (count != NotificationCount) ShowCount(count);
}

void TopMenuNotificationWatcher::Describe(Fields& fields) {
    fields.Add("notificationIndicator", notificationIndicator);
    fields.Add("notificationWatchers", notificationWatchers);
}

void TopMenuNotificationWatcher::OnCreated() {
    for (const Ref<NotificationWatcher>& watcher : notificationWatchers) {
        watcher->NotificationsUpdatedEvent.Subscribe(this, &TopMenuNotificationWatcher::ShowSum);
    }
}

void TopMenuNotificationWatcher::ShowSum() {
    int sum = 0;
    // Adds up afresh instead of tracking differences: counts of 2, 0 and 3 show 5, whichever of
    // them changed.
    for (const auto& watcher : notificationWatchers) sum += watcher->NotificationCount;
    notificationIndicator->SetCounter(sum);
}

}
