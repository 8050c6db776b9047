// The switches for sound, music and reminders, and the choice of language.
#pragma once

#include "core/audio/audio_manager.h"
#include "core/save/data_saver.h"
#include "core/windows/window.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace quorral::ui {

// Holds a pair of fields for each switch: the switch and what it governs, an audio type or a save
// key. They are bound once, in OnCreated.
class SettingsWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void BindAudio(Toggle& toggle, AudioType type);
    void BindNotifications(Toggle& toggle, const std::string& key);

    Ref<Toggle> soundToggle;
    AudioType soundType = AudioType::Sound;
    Ref<Toggle> musicToggle;
    AudioType musicType = AudioType::Music;
    // The key of the entry in the saved data; a different one would leave the player's earlier
    // choice unread.
    std::string datesNotificationsKey = "DatesNotifications";
    Ref<Toggle> datesNotificationsToggle;
    std::string generalNotificationsKey = "GeneralNotifications";
    Ref<Toggle> generalNotificationsToggle;

    ManagerReference<DataSaver> _dataSaver;
    ManagerReference<AudioManager> _audioManager;
};

/// Steps through the languages, applying each at once.
class LanguageButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct LanguageItem {
        /// The language's code, and its name in itself.
        std::string key;
        std::string value;

        void Describe(Fields& fields) { fields.Add("key", key).Add("value", value); }
    };

    void OnCreated() override;
    // Moves by that many places round the list, then applies and shows the language reached; does
    // nothing while the list is empty.
    void Step(int by);

    Ref<Label> label;
    Ref<Button> nextButton;
    Ref<Button> previousButton;
    std::vector<LanguageItem> languageItems;

    // Starts at 0, so that the first step, by the current language's position, lands on that
    // language.
    int _currentLanguageItemIndex = 0;
};

}
