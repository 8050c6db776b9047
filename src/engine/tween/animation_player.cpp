/*
 * Plays a clip as one linear tween whose value is the clip's time in seconds, so the keys alone
 * shape the motion. Play measures the clip, poses its tracks at time 0 and gives the tween a
 * function that has the tracks work out their values and write them to their nodes. Activation may
 * start a clip, and deactivation kills the tween.
 */
#include "engine/tween/animation_player.h"

namespace quorral::inline engine {

// With two words the ease stays as it came in, which is InOutSine for a new Keyframe.
void ParseField(Keyframe& value, std::string_view text) {
    const auto words = Split(text, ' ');
    if (words.size() != 2 && words.size() != 3) {
        throw std::invalid_argument(fmt::format("'{}' is not a keyframe", text));
    }
    ParseField(value.time, words[0]);
    ParseField(value.value, words[1]);
    if (words.size() == 3) ParseField(value.ease, words[2]);
}

void AnimationPlayer::Describe(Fields& fields) {
    fields.Add("clips", clips).Add("autoPlay", autoPlay).Signal("onFinished", FinishedEvent);
    fields.Operation<std::string>("Play", [this](const std::string& name) { Play(name); });
    fields.Operation("Stop", [this] { Stop(); });
}

void AnimationPlayer::Clip::Describe(Fields& fields) {
    fields.Add("name", name).Add("loop", loop).Add("tracks", tracks);
}

void AnimationPlayer::Track::Describe(Fields& fields) {
    fields.Add("node", node).Add("property", property).Add("keys", keys);
}

void AnimationPlayer::OnActivated() {
    if (!autoPlay.empty()) Play(autoPlay);
}

Tween AnimationPlayer::Play(std::string_view name) {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    if (clip == clips.end()) throw std::invalid_argument(fmt::format("No clip '{}'", name));

    // The last key of a track is taken as its latest, so keys must be in time order.
    float length = 0;
    for (const Track& track : clip->tracks) {
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    }
    // The function holds an iterator into clips, so clips must not be changed while the tween can
    // still run.
    const auto show = [clip](float time) {
        for (const Track& track : clip->tracks) track.Show(time);
    };
    // An unknown name has thrown by now, so a bad call leaves the present clip playing.
    Stop();
    show(0);
    // Endless has no effect on a clip of length 0: it completes once and raises FinishedEvent.
    _playing = Animate(0, length, length, show)
                   .SetEase(Ease::Linear)
                   .SetLoops(clip->loop ? Endless : 1)
                   .OnComplete([this] { FinishedEvent.Raise(); });
    return _playing;
}

// Needs at least one key; Show sees to that. Where keys share a time the last one counts, and
// since next is strictly later than time the division is never by zero. With "0 0, 0.4 20 OutQuad"
// at 0.2, progress 0.5 is eased to 0.75 and gives 15.
float AnimationPlayer::Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

void AnimationPlayer::Track::Show(float time) const {
    if (!node || keys.empty()) return;
    const float value = ValueAt(time);
    switch (property) {
        case AnimatedProperty::X: return node->SetPosition({value, node->Position().y});
        case AnimatedProperty::Y: return node->SetPosition({node->Position().x, value});
        case AnimatedProperty::Scale: return node->SetScale(value);
        case AnimatedProperty::ScaleX: return node->SetScale({value, node->Scale().y});
        case AnimatedProperty::ScaleY: return node->SetScale({node->Scale().x, value});
        case AnimatedProperty::Rotation: return node->SetRotation(value);
        case AnimatedProperty::Alpha: return node->Require<Fadeable>().SetAlpha(value);
    }
}

}
