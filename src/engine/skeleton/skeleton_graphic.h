// Shows an animated cut-out figure, fitted into its node's rectangle with the feet at the bottom.
#pragma once

#include <optional>

#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace quorral::inline engine {

/// A skeleton as a template names it, so that a wrong name is an error of that line.
struct SkeletonAsset {
    std::shared_ptr<const SkeletonData> data;
};

void ParseField(SkeletonAsset& value, std::string_view text);

/// All operations work from the moment that the template is built, also on an inactive node.
class SkeletonGraphic : public Graphic {
public:
    /// With the animation's name: once at the end of a single play, and after each round of a loop.
    Event<std::string> CompletedEvent;

    void Describe(Fields& fields) override;

    /// Shows another figure, playing the starting animation if she has it and her first otherwise.
    void SetSkeleton(const std::string& name);

    /// Cross-fades to the animation and drops the queue. Throws for an unknown name.
    void SetAnimation(std::string_view name, bool loop);
    /// Plays the animation after the current and the queued ones.
    void AddAnimation(std::string_view name, bool loop);
    /// Empty when there is no skeleton.
    std::string_view CurrentAnimation() const;
    bool IsLooping() const { return _player && _player->IsLooping(); }
    /// Jumps within the current animation; one that had completed plays on from there.
    void SetTime(float seconds);

    bool IsFrozen() const { return freeze; }
    void SetFrozen(bool frozen) { freeze = frozen; }

    /// Hides or shows a slot, or a group of them such as "jacket", in every look.
    void SetSlotHidden(const std::string& name, bool hidden);

    void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;
    bool DrawsBeyondRect() const override { return true; }

protected:
    void OnBuilt() override;

    SkeletonAsset skeleton;
    std::string startingAnimation;
    bool startingLoop = true;
    bool freeze = false;
    bool flip = false;
    std::vector<std::string> hiddenSlots;

private:
    void Update() override;

    void Restart(std::string_view animation);
    SkeletonPlayer& Player();
    bool IsHidden(const SkeletonData::Slot& slot) const;

    std::optional<SkeletonPlayer> _player;
    std::vector<Sprite> _sprites;
    std::vector<Transform> _bones;
};

void RegisterSkeletonComponents();

}
