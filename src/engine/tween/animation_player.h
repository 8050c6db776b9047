// Plays keyframe clips that a template gives as data.
#pragma once

#include "engine/scene/behaviour.h"

namespace quorral::inline engine {

enum class AnimatedProperty { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

/// Written "time value" or "time value ease"; the ease shapes the way to this key.
struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine;
};

void ParseField(Keyframe& value, std::string_view text);

///     <AnimationPlayer autoPlay="bob">
///       <clips name="bob" loop="true">
///         <tracks node="icon" property="Y" keys="0 0, 0.4 20 OutQuad, 1 0"/>
class AnimationPlayer : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Shows the clip's first keys at once, in place of the clip that was playing. The tween may
    /// be nested.
    Tween Play(std::string_view name);
    void Stop() { _playing.Kill(); }
    bool IsPlaying() const { return _playing.IsActive(); }

    /// A clip that does not loop has reached its end.
    Event<> FinishedEvent;

private:
    struct Track {
        Ref<Node> node;
        AnimatedProperty property = AnimatedProperty::X;
        std::vector<Keyframe> keys;

        void Describe(Fields& fields);
        float ValueAt(float time) const;
        void Show(float time) const;
    };
    struct Clip {
        std::string name;
        bool loop = false;
        std::vector<Track> tracks;

        void Describe(Fields& fields);
    };

    void OnActivated() override;
    void OnDeactivated() override { Stop(); }

    std::vector<Clip> clips;
    /// The clip that starts whenever the node becomes active.
    std::string autoPlay;

    Tween _playing;
};

}
