// The views of a girl in one of her numbered looks, and the transition between two looks.
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "ui/girls/bubble.h"
#include "ui/widgets/panel_animation.h"

namespace quorral::ui {

/// A curtain, a light and sparkles, behind which the look changes.
class GirlUpgradeAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// `onShow` runs in the middle, while the girl is hidden.
    Sequence Show(Action onShow);

private:
    void OnCreated() override;

    Ref<ParticleSystem> updateParticles;
    Ref<PanelAnimation> curtain;
    Ref<Image> upgradeLight;
    float fadeDuration = 0.3f;
    float fadeInValue = 1;
    float fadeOutValue = 0;
};

class GirlViewBase : public Behaviour {
public:
    void Describe(Fields& fields) override;

    int Id() const { return id; }
    /// The callback runs when the bubble has gone again, and never when the bubble refuses.
    void ShowBubble(const std::string& term, Action callback, bool playAudio);
    /// The callback runs when the look is in place.
    virtual void UpdateStates(int index, bool immediately, Action callback = {}) = 0;

private:
    int id = 0;
    Ref<Bubble> bubble;
};

/// A look that it does not have changes nothing, and the callback still runs.
class AnimatedGirlView : public GirlViewBase {
public:
    void Describe(Fields& fields) override;
    void UpdateStates(int index, bool immediately, Action callback = {}) override;

protected:
    virtual bool HasGraphics() const { return static_cast<bool>(skeletonGraphic); }
    virtual void PlayState(int index) { skeletonGraphic->SetAnimation(states[index], true); }

private:
    Ref<SkeletonGraphic> skeletonGraphic;
    /// The animation of each look.
    std::vector<std::string> states;
    Ref<GirlUpgradeAnimation> girlUpgradeAnimation;
};

/// Two girls who change their looks together.
class AnimatedTwinsView : public AnimatedGirlView {
public:
    void Describe(Fields& fields) override;

private:
    bool HasGraphics() const override;
    void PlayState(int index) override;

    Ref<SkeletonGraphic> secondSkeletonGraphic;
    std::vector<std::string> secondStates;
};

/// A still picture for each look. For one that it does not have, not even the callback runs.
class GirlView : public GirlViewBase {
public:
    void Describe(Fields& fields) override;
    void UpdateStates(int index, bool immediately, Action callback = {}) override;

private:
    Ref<Image> image;
    std::vector<Sprite> states;
};

}
