/*
 * Advances time through the current animation and its queue, and works out the pose for that time
 * on request. LocalPose builds a pose in layers: keys are blended, waves added, and the result is
 * faded from the pose that Start saved. ComputeBones then chains the poses from parent to child.
 */
#include "engine/skeleton/skeleton_player.h"

namespace quorral::inline engine {
namespace {

float SmoothStep(float t) {
    return t * t * (3 - 2 * t);
}

void Blend(std::vector<BonePose>& pose, const std::vector<BonePose>& towards, float amount) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i] = Lerp(pose[i], towards[i], SmoothStep(amount));
    }
}

}

void SkeletonPlayer::Play(std::string_view name, bool loop) {
    // An unknown name throws here, before the current animation or the queue has changed.
    Start({&_data->GetAnimation(name), loop});
    _queue.clear();
}

void SkeletonPlayer::Enqueue(std::string_view name, bool loop) {
    const Entry entry{&_data->GetAnimation(name), loop};
    if (_playing) {
        _queue.push_back(entry);
    } else {
        Start(entry);
    }
}

void SkeletonPlayer::Start(Entry entry) {
    // Another look holds other things in another stance, so there is nothing to fade from.
    const bool fades = Current() && Current()->look == entry.animation->look;
    // Must come before the current animation, time and fade change. A fade still under way is part
    // of this pose, so interrupting it causes no jump.
    if (fades) _fadeFrom = LocalPose();
    _fadeLeft = fades ? CrossFadeDuration : 0;
    _current = entry;
    _time = 0;
    _playing = true;
}

void SkeletonPlayer::SetTime(float seconds) {
    if (!Current()) return;
    _time = std::clamp(seconds, 0.f, Current()->duration);
    _fadeLeft = 0;
    _playing = true;
}

const SkeletonPlayer::Animation* SkeletonPlayer::Advance(float seconds) {
    _fadeLeft = std::max(0.f, _fadeLeft - seconds);
    if (!_playing) return nullptr;
    const Animation* animation = Current();
    _time += seconds;
    if (_time < animation->duration) return nullptr;

    // A loop keeps its overshoot: with a duration of 2, a time of 2.2 becomes 0.2. A step that
    // spans several rounds still reports one completion.
    _time = IsLooping() ? std::fmod(_time, animation->duration) : animation->duration;
    _playing = IsLooping();
    if (!_queue.empty()) {
        Start(_queue.front());
        _queue.pop_front();
    }
    return animation;
}

std::size_t SkeletonPlayer::KeyIndex() const {
    const auto& keys = Current()->keys;
    std::size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= _time) ++index;
    return index;
}

std::vector<BonePose> SkeletonPlayer::LocalPose() const {
    if (!Current()) return std::vector<BonePose>(_data->bones.size());
    const Animation& animation = *Current();
    const std::size_t index = KeyIndex();
    const SkeletonData::Key& key = animation.keys[index];
    std::vector<BonePose> pose = key.bones;
    if (index + 1 < animation.keys.size() && _time > key.time) {
        const SkeletonData::Key& next = animation.keys[index + 1];
        // KeyIndex stopped because the next key is later than _time, and this key is earlier, so
        // the divisor is above zero.
        Blend(pose, next.bones, (_time - key.time) / (next.time - key.time));
    }
    for (const SkeletonData::Wave& wave : animation.waves) {
        // Phase counts in turns, not radians: 2 cycles at time 0.5 of 4 with phase 0 make 0.25
        // turns, the sine's peak.
        const float turns = wave.cycles * _time / animation.duration + wave.phase;
        pose[wave.bone] = pose[wave.bone] + wave.amplitude * std::sin(2 * Pi * turns);
    }
    if (_fadeLeft > 0) Blend(pose, _fadeFrom, _fadeLeft / CrossFadeDuration);
    return pose;
}

void SkeletonPlayer::ComputeBones(std::vector<Transform>& transforms) const {
    const std::vector<BonePose> pose = LocalPose();
    transforms.resize(pose.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const SkeletonData::Bone& bone = _data->bones[i];
        const Transform local =
            bone.rest * Transform::From(pose[i].offset, pose[i].rotation, pose[i].scale);
        // Parents come first in the list, so the parent's transform is already in the skeleton's
        // space.
        transforms[i] = bone.parent == SkeletonData::None ? local : transforms[bone.parent] * local;
    }
}

const std::vector<int>& SkeletonPlayer::Attachments() const {
    return Current()->keys[KeyIndex()].attachments;
}

}
