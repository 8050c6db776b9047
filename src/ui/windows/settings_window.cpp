/*
 * Connects switches to what they control and steps through a ring of languages. Each switch first
 * takes its state from the audio manager or the saved data and only then is subscribed, after
 * which a change goes straight back there. The language button uses the same step for its start
 * and for both arrows, so label and current language are set in one place.
 */
#include "ui/windows/settings_window.h"

namespace quorral::ui {

void SettingsWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("soundToggle", soundToggle).Add("soundType", soundType);
    fields.Add("musicToggle", musicToggle).Add("musicType", musicType);
    fields.Add("datesNotificationsKey", datesNotificationsKey);
    fields.Add("datesNotificationsToggle", datesNotificationsToggle);
    fields.Add("generalNotificationsKey", generalNotificationsKey);
    fields.Add("generalNotificationsToggle", generalNotificationsToggle);
}

void SettingsWindow::OnCreated() {
    // Before the switches under it are created, so that they neither slide nor click.
    BindAudio(*soundToggle, soundType);
    BindAudio(*musicToggle, musicType);
    BindNotifications(*datesNotificationsToggle, datesNotificationsKey);
    BindNotifications(*generalNotificationsToggle, generalNotificationsKey);
}

void SettingsWindow::BindAudio(Toggle& toggle, AudioType type) {
    // On means audible, so the value is inverted against the mute state both here and in the
    // handler.
    toggle.SetOn(!_audioManager->IsMuted(type));
    toggle.ValueChangedEvent.Subscribe(this,
                                       [=, this](bool on) { _audioManager->Mute(type, !on); });
}

void SettingsWindow::BindNotifications(Toggle& toggle, const std::string& key) {
    // A key that was never saved counts as on.
    toggle.SetOn(_dataSaver->GetData(key, true));
    toggle.ValueChangedEvent.Subscribe(this, [=, this](bool on) { _dataSaver->PutData(key, on); });
}

void LanguageButton::Describe(Fields& fields) {
    fields.Add("label", label).Add("nextButton", nextButton).Add("previousButton", previousButton);
    fields.Add("languageItems", languageItems);
}

void LanguageButton::OnCreated() {
    nextButton->ClickedEvent.Subscribe(this, [this] { Step(1); });
    previousButton->ClickedEvent.Subscribe(this, [this] { Step(-1); });
    const auto current =
        std::ranges::find(languageItems, Localization::CurrentLanguage(), &LanguageItem::key);
    // A language that is not listed wraps round to the first one.
    Step(static_cast<int>(current - languageItems.begin()));
}

void LanguageButton::Step(int by) {
    const int count = static_cast<int>(languageItems.size());
    if (count == 0) return;
    // Adding the count keeps the remainder from going negative: with 3 languages, one back from 0
    // gives (0 - 1 + 3) % 3 = 2.
    _currentLanguageItemIndex = (_currentLanguageItemIndex + by + count) % count;
    const LanguageItem& item = languageItems[_currentLanguageItemIndex];
    Localization::SetCurrentLanguage(item.key);
    label->SetText(item.value);
}

}
