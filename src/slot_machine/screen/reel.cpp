/*
 * Scrolls a strip of cells downward in fixed steps and lands it on a chosen symbol. Once
 * activated, each tick shifts the strip and passes blurred sprites down the cells; stopping swaps
 * it for a second set of cells, whose animation ends on the symbol. The reel's two events drive a
 * sound player, which loops one clip during the turn and plays another on landing.
 */
#include "slot_machine/screen/reel.h"

#include <cmath>

#include "core/util/list_extensions.h"

namespace quorral::slot_machine {

void Cell::SetSprite(const Sprite& sprite) {
    if (!_image) return LogWarning("[{}] {} is NULL", "SetSprite", "_image");
    _image->SetSprite(sprite);
}

void Reel::Describe(Fields& fields) {
    fields.Add("rotationSpeed", rotationSpeed).Add("cells", cells);
    fields.Add("normalCells", normalCells).Add("blurredCells", blurredCells);
    fields.Add("stoppingCells", stoppingCells).Add("stoppingAnimation", stoppingAnimation);
    fields.Add("stoppingClips", stoppingClips).Add("cellsHolder", cellsHolder);
    fields.Add("stoppingCellsHolder", stoppingCellsHolder).Signal("onStopped", ReelStoppedEvent);
}

// Needs at least two cells and a normal sprite for each, or at() throws. Cell i starts on symbol
// i, which matches a _currentCellIndex of 0.
void Reel::OnCreated() {
    _defaultPosition = cellsHolder->Position();
    // In the strip's own units, like the speed, so that the cabinet may be scaled.
    _cellsDistance =
        std::abs(cells.at(0)->GetNode().Position().y - cells.at(1)->GetNode().Position().y);
    for (int i = 0; i < std::ssize(cells); ++i) cells[i]->SetSprite(normalCells.at(i));
    ShowStoppingCells(false);
}

void Reel::Activate(bool active) {
    _stopping = !active;
    ReelActivatedEvent.Raise();
}

void Reel::Tick() {
    if (_stopping) return;
    cellsHolder->SetPosition(cellsHolder->Position() - Vec2{0, rotationSpeed});
    // Travel beyond one cell distance is dropped by the jump back: at speed 80 and distance 200,
    // the sprites shift on the third step, at 240.
    if (_defaultPosition.y - cellsHolder->Position().y < _cellsDistance) return;

    cellsHolder->SetPosition(_defaultPosition);
    _currentCellIndex = Wrap(_currentCellIndex + 1);
    for (int i = 0; i < std::ssize(cells); ++i) {
        cells[i]->SetSprite(blurredCells.at(Wrap(i - _currentCellIndex)));
    }
}

void Reel::Stop(int index, Action callback) {
    _stopping = true;
    // Counts back from the win line to the top cell. With seven cells and index 1, Wrap(-1) is 6,
    // so the cells show 6, 0, 1 from the top and symbol 1 lies in cell 2.
    const int topSymbol = Wrap(index - WinningCell);
    for (int i = 0; i < std::ssize(stoppingCells); ++i) {
        const int symbol = Wrap(topSymbol + i);
        stoppingCells[i]->SetSprite(blurredCells.at(symbol));
        // The hidden strip gets the same symbols, so they stay in place when Land shows it again.
        if (i < std::ssize(cells)) cells[i]->SetSprite(normalCells.at(symbol));
    }
    cellsHolder->SetPosition(_defaultPosition);
    ShowStoppingCells(true);
    // Lets the next turn continue from the landed symbols: a topSymbol of 6 out of seven gives 1,
    // for which Tick's formula puts symbol 6 in cell 0.
    _currentCellIndex = Wrap(-topSymbol);
    StartRoutine(Land(std::move(callback)));
}

// The callback is taken by value because it must outlive Stop while the coroutine waits for the
// animation.
Routine Reel::Land(Action callback) {
    co_await stoppingAnimation->Play(RandomElement(stoppingClips)).Finished();
    ShowStoppingCells(false);
    callback();
    ReelStoppedEvent.Raise();
}

void Reel::ShowStoppingCells(bool shown) {
    cellsHolder->SetActive(!shown);
    stoppingCellsHolder->SetActive(shown);
}

int Reel::Wrap(int index) const {
    const int count = static_cast<int>(cells.size());
    // The remainder of a negative number is negative in C++, hence the added count: -1 of seven
    // becomes 6.
    return (index % count + count) % count;
}

void ReelAudioPlayer::Describe(Fields& fields) {
    fields.Add("reel", reel).Add("reelBackgroundClip", reelBackgroundClip);
    fields.Add("reelBackgroundVolume", reelBackgroundVolume);
    fields.Add("reelStoppedClip", reelStoppedClip).Add("reelStoppedVolume", reelStoppedVolume);
}

void ReelAudioPlayer::OnCreated() {
    _audioSource = GetNode().Require<AudioSource>();
    reel->ReelActivatedEvent.Subscribe(this, &ReelAudioPlayer::OnReelActivated);
    reel->ReelStoppedEvent.Subscribe(this, &ReelAudioPlayer::OnReelStopped);
    _audioManager->AudioMutedEvent.Subscribe(this, [this](AudioType type, bool muted) {
        if (type == AudioType::Sound && muted) _audioSource->Stop();
    });
}

void ReelAudioPlayer::OnReelActivated() {
    if (_audioManager->IsMuted(AudioType::Sound)) return _audioSource->Stop();
    _audioSource->SetClip(reelBackgroundClip);
    _audioSource->SetLoop(true);
    // Set on each start, because OnReelStopped leaves its own volume on the shared source.
    _audioSource->SetVolume(reelBackgroundVolume);
    _audioSource->Play();
}

void ReelAudioPlayer::OnReelStopped() {
    _audioSource->Stop();
    if (_audioManager->IsMuted(AudioType::Sound)) return;
    _audioSource->SetVolume(reelStoppedVolume);
    _audioSource->PlayOneShot(reelStoppedClip);
}

}
