// The small components that attach sounds to buttons, toggles and the background.
#pragma once

#include "core/audio/audio_manager.h"

namespace quorral::inline core {

class SoundComponent : public Component {
protected:
    ManagerReference<AudioManager> _audioManager;
};

/// Loops a piece of music for as long as it is active.
class BackgroundMusicController : public SoundComponent {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    AudioClip backgroundClip;
    float volume = 1;

    Ref<AudioPlayer> _backgroundPlayer;
};

/// Starts the main theme, for good.
class BackgroundPlayer : public SoundComponent {
private:
    void OnActivated() override;
};

/// Sounds the clicks of the button on its node.
class AudioButton : public SoundComponent {
public:
    void Describe(Fields& fields) override { fields.Add("buttonClip", buttonClip); }

private:
    void OnCreated() override;

    AudioClip buttonClip;
};

/// Sounds the changes of the toggle on its node. A clip is named for the state that is left.
class AudioToggle : public SoundComponent {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnValueChanged(bool on);

    AudioClip toggleOnClip;
    AudioClip toggleOffClip;
};

/// Sounds each click of the button on its node with one of several clips.
class RandomAudioButton : public SoundComponent {
public:
    void Describe(Fields& fields) override { fields.Add("buttonClips", buttonClips); }

private:
    void OnCreated() override;

    std::vector<AudioClip> buttonClips;
};

class AudioRandomPlayer : public SoundComponent {
public:
    void Describe(Fields& fields) override;
    /// Plays one of its clips; throws when it has none.
    void PlayAudio();

private:
    std::vector<AudioClip> clips;
};

/// Sounds the grants of the buy button on its node.
class IapAudioPlayer : public SoundComponent {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    AudioClip purchaseCompletedClip;
};

}
