// The girls of the dates room: their animated figures, and the carousel that shows one at a time.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/label.h"
#include "ui/input/swipe_handler.h"

namespace quorral::events::dates {

/// Plays a state's clip for the present stage, which is the look that she has reached.
class GirlAnimationController : public Component {
public:
    enum class AnimationState { Idle, Sad, Smile, Flirt };

    void Describe(Fields& fields) override;

    void SetIndex(int index);
    void IncreaseIndex() { SetIndex(_currentIndex + 1); }
    void UpdateIdleState();
    /// Cuts a loop short, but waits for a single play to end.
    void SetState(AnimationState state, bool transition = false,
                  AnimationState nextState = AnimationState::Idle);
    SkeletonGraphic& Skeleton() const { return *skeleton; }

private:
    struct AnimationContainer {
        AnimationState state = AnimationState::Idle;
        /// One for each stage.
        std::vector<std::string> clips;
        bool loop = false;
        bool transitionNextState = false;
        AnimationState nextState = AnimationState::Idle;

        void Describe(Fields& fields);
    };

    void OnCreated() override { UpdateIdleState(); }
    const AnimationContainer* FindContainer(AnimationState state) const;

    Ref<SkeletonGraphic> skeleton;
    std::vector<AnimationContainer> animationContainers;
    AnimationState entryState = AnimationState::Idle;

    int _currentIndex = 0;
    Subscription _transition;
};

class GirlController : public Component {
public:
    void Describe(Fields& fields) override;

    int Id() const { return id; }
    Vec2 GirlPosition() const { return girl->Position(); }
    Vec2 BackgroundPosition() const { return background->Position(); }

    void SetIndex(int index) { girlAnimationController->SetIndex(index); }
    void IncreaseLevel() { girlAnimationController->IncreaseIndex(); }
    void ShowWinAnimation();
    void ShowLooseAnimation();
    void ShowFlirtAnimation();
    bool IsIdle() const { return girlAnimationController->Skeleton().IsLooping(); }

    /// Puts on or takes off a piece of outerwear, such as "scarf".
    void SetWearing(const std::string& piece, bool worn);
    /// The picture of that piece by itself.
    Sprite LoosePiece(const std::string& piece) const;

private:
    using AnimationState = GirlAnimationController::AnimationState;

    int id = 0;
    Ref<GirlAnimationController> girlAnimationController;
    Ref<Node> background;
    Ref<Node> girl;
    /// The name of a loose piece's sprite, with {0} for the piece.
    std::string outerwearTemplate;
};

/// Slides two strips, one of backgrounds and one of figures.
class GirlsController : public Behaviour {
public:
    void Describe(Fields& fields) override;

    int CurrentGirlIndex() const { return _currentGirlIndex; }
    int CurrentGirlId() const { return CurrentGirl().Id(); }
    GirlController& CurrentGirl() const { return *girlsController.at(_currentGirlIndex); }
    int GirlsCount() const { return static_cast<int>(girlsController.size()); }
    /// -1 for a girl who is not here.
    int GetIndex(int girlId) const;

    /// Refuses an index outside the carousel.
    bool TrySetSelectedIndex(int index, bool immediately);
    void SetGirlName(std::string term) { nameLabel->SetTerm(std::move(term)); }
    /// Whether a tap makes the shown girl flirt.
    void SetUpdateAnimation(bool value) { _updateAnimation = value; }

    /// With the new index, as a slide begins and when it ends.
    Event<int> OnGirlChanged;
    Event<int> OnGirlChangeEnded;

private:
    void OnCreated() override;

    Ref<Label> nameLabel;
    std::vector<Ref<GirlController>> girlsController;
    Ref<Node> locationsHolder;
    Ref<Node> girlsHolder;
    float moveDuration = 0.45f;
    Ref<ui::SwipeHandler> touchHandler;

    int _currentGirlIndex = 0;
    bool _updateAnimation = false;
    Sequence _slide;
};

}
