// Plays a skeleton's animations one after another and works out where its pictures are.
#pragma once

#include <deque>

#include "engine/skeleton/skeleton_data.h"

namespace quorral::inline engine {

class SkeletonPlayer {
public:
    using Animation = SkeletonData::Animation;

    static constexpr float CrossFadeDuration = 0.2f;

    explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

    const SkeletonData& Data() const { return *_data; }
    /// Null before anything was played. An animation that ran out stays current, on its last pose.
    const Animation* Current() const { return _current.animation; }
    bool IsLooping() const { return _current.loop; }

    /// Starts the animation and drops the queue. Throws for an unknown name.
    void Play(std::string_view name, bool loop);
    /// Starts it when what is playing or queued has completed; at once if nothing is playing.
    void Enqueue(std::string_view name, bool loop);
    /// Jumps within the current animation, without a cross-fade.
    void SetTime(float seconds);
    /// Returns the animation that completed in this step, if one did; a loop does so every round.
    const Animation* Advance(float seconds);

    /// Each bone's transform into the skeleton's space.
    void ComputeBones(std::vector<Transform>& transforms) const;
    /// The attachment of each slot. Needs a current animation.
    const std::vector<int>& Attachments() const;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
    };

    void Start(Entry entry);
    std::size_t KeyIndex() const;
    std::vector<BonePose> LocalPose() const;

    std::shared_ptr<const SkeletonData> _data;
    Entry _current;
    std::deque<Entry> _queue;
    float _time = 0;
    bool _playing = false;
    std::vector<BonePose> _fadeFrom;
    float _fadeLeft = 0;
};

}
