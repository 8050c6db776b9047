/*
 * Runs a carousel of animated girls from the index of the shown one, which picks both the strip
 * positions and the girl that a tap or a reaction goes to. A reaction such as the smile passes
 * from the girl to her animation controller, which finds the state's entry, plays the clip for the
 * current stage and goes back to idle on completion. TrySetSelectedIndex changes the index, raises
 * its first event and then slides, and the second event closes the slide.
 */
#include "events/dates/carousel.h"

#include "core/util/list_extensions.h"

namespace quorral::events::dates {

void GirlAnimationController::AnimationContainer::Describe(Fields& fields) {
    fields.Add("state", state).Add("clips", clips).Add("loop", loop);
    fields.Add("transitionNextState", transitionNextState).Add("nextState", nextState);
}

void GirlAnimationController::Describe(Fields& fields) {
    fields.Optional("skeleton", skeleton).Add("animationContainers", animationContainers);
    fields.Add("entryState", entryState);
}

const GirlAnimationController::AnimationContainer* GirlAnimationController::FindContainer(
    AnimationState state) const {
    return FindBy(animationContainers, &AnimationContainer::state, state);
}

void GirlAnimationController::SetIndex(int index) {
    _currentIndex = index;
    UpdateIdleState();
}

void GirlAnimationController::UpdateIdleState() {
    // Only this method reads an entry's own transition settings; SetState goes by its arguments.
    // Without an entry for entryState nothing changes.
    if (const auto* entry = FindContainer(entryState)) {
        SetState(entry->state, entry->transitionNextState, entry->nextState);
    }
}

void GirlAnimationController::SetState(AnimationState state, bool transition,
                                       AnimationState nextState) {
    const auto* container = FindContainer(state);
    if (!container || !skeleton) return;

    // With three clips, stages 0 to 2 have one. At stage 3 the clip is skipped, but the transition
    // below is still set up.
    if (_currentIndex >= 0 && _currentIndex < std::ssize(container->clips)) {
        const std::string& clip = container->clips[_currentIndex];
        skeleton->IsLooping() ? skeleton->SetAnimation(clip, container->loop)
                              : skeleton->AddAnimation(clip, container->loop);
    }
    if (!transition) return;

    LogInfo("skeleton.AnimationState = {}", skeleton->CurrentAnimation());
    _transition.Cancel();
    _transition = skeleton->CompletedEvent.Subscribe(this, [=, this] {
        _transition.Cancel();
        LogInfo("[SetState] Set up next state = {}", EnumName(nextState));
        // Passes no transition, so the chain ends here: a smile leads to idle and no further.
        SetState(nextState);
    });
}

void GirlController::Describe(Fields& fields) {
    fields.Add("id", id).Add("girlAnimationController", girlAnimationController);
    fields.Add("background", background).Add("girl", girl);
    fields.Add("outerwearTemplate", outerwearTemplate);
}

void GirlController::ShowWinAnimation() {
    LogInfo("[ShowWinAnimation]");
    girlAnimationController->SetState(AnimationState::Smile, true, AnimationState::Idle);
}

void GirlController::ShowLooseAnimation() {
    LogInfo("[ShowLooseAnimation]");
    girlAnimationController->SetState(AnimationState::Sad, true, AnimationState::Idle);
}

void GirlController::ShowFlirtAnimation() {
    LogInfo("[ShowFlirtAnimation]");
    girlAnimationController->SetState(AnimationState::Flirt, true, AnimationState::Idle);
}

void GirlController::SetWearing(const std::string& piece, bool worn) {
    girlAnimationController->Skeleton().SetSlotHidden(piece, !worn);
}

Sprite GirlController::LoosePiece(const std::string& piece) const {
    // A template of coat_{0} and the piece scarf look up coat_scarf.
    return Sprite::Find(FormatText(outerwearTemplate, piece));
}

void GirlsController::Describe(Fields& fields) {
    fields.Add("nameLabel", nameLabel).Add("girlsController", girlsController);
    fields.Add("locationsHolder", locationsHolder).Add("girlsHolder", girlsHolder);
    fields.Add("moveDuration", moveDuration).Add("touchHandler", touchHandler);
    fields.Operation("ShowWinAnimation", [this] { CurrentGirl().ShowWinAnimation(); });
    fields.Operation("ShowLooseAnimation", [this] { CurrentGirl().ShowLooseAnimation(); });
}

void GirlsController::OnCreated() {
    touchHandler->OnUp.Subscribe(this, [this] {
        // Hasty taps would queue a long row of flirts ahead of her next look.
        if (_updateAnimation && CurrentGirl().IsIdle()) CurrentGirl().ShowFlirtAnimation();
    });
}

int GirlsController::GetIndex(int girlId) const {
    return IndexOf(girlsController, girlId, [](const auto& girl) { return girl->Id(); });
}

bool GirlsController::TrySetSelectedIndex(int index, bool immediately) {
    if (index < 0 || index >= GirlsCount()) return false;
    // Set before the event, so that listeners who ask for CurrentGirl get the new one. The shown
    // girl's own index is accepted too and raises the event again.
    _currentGirlIndex = index;
    OnGirlChanged.Raise(index);

    const float duration = immediately ? 0 : moveDuration;
    _slide.Kill();
    // Each strip moves to the opposite of the girl's offset: a background at x 1200 takes its
    // strip to -1200. An immediate change uses the same sequence with a duration of 0, so the end
    // event has one path for both.
    _slide = NewSequence()
                 .Append(MoveX(locationsHolder, -CurrentGirl().BackgroundPosition().x, duration))
                 .Join(MoveX(girlsHolder, -CurrentGirl().GirlPosition().x, duration))
                 .Call([=, this] { OnGirlChangeEnded.Raise(index); });
    return true;
}

}
