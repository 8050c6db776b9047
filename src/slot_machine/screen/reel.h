// One reel: a scrolling strip of symbols, the cells that land it on a symbol, and its sounds.
#pragma once

#include "core/audio/audio_manager.h"
#include "engine/tween/animation_player.h"
#include "engine/ui/image.h"

namespace quorral::slot_machine {

class Cell : public Component {
public:
    void SetSprite(const Sprite& sprite);

private:
    void OnBuilt() override { _image = GetNode().Get<Image>(); }

    Ref<Image> _image;
};

/// Cells go from the top down, and the sprite lists are indexed by `SlotMachineItem`.
class Reel : public Component {
public:
    /// The cell that lies on the win line.
    static constexpr int WinningCell = 2;

    void Describe(Fields& fields) override;

    void Activate(bool active);
    /// One fixed step of scrolling.
    void Tick();
    /// Lands on the symbol of that value. The callback runs before `ReelStoppedEvent`.
    void Stop(int index, Action callback);

    Event<> ReelActivatedEvent;
    /// "onStopped" in templates.
    Event<> ReelStoppedEvent;

private:
    void OnCreated() override;
    Routine Land(Action callback);
    void ShowStoppingCells(bool shown);
    int Wrap(int index) const;

    /// For each fixed step.
    float rotationSpeed = 80;
    std::vector<Ref<Cell>> cells;
    std::vector<Sprite> normalCells;
    std::vector<Sprite> blurredCells;
    std::vector<Ref<Cell>> stoppingCells;
    Ref<AnimationPlayer> stoppingAnimation;
    std::vector<std::string> stoppingClips;
    Ref<Node> cellsHolder;
    Ref<Node> stoppingCellsHolder;

    int _currentCellIndex = 0;
    bool _stopping = true;
    Vec2 _defaultPosition;
    float _cellsDistance = 0;
};

/// Plays on the audio source of its node.
class ReelAudioPlayer : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnReelActivated();
    void OnReelStopped();

    Ref<Reel> reel;
    AudioClip reelBackgroundClip;
    float reelBackgroundVolume = 0.08f;
    AudioClip reelStoppedClip;
    float reelStoppedVolume = 1;

    Ref<AudioSource> _audioSource;
    ManagerReference<AudioManager> _audioManager;
};

}
