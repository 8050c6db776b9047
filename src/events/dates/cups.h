// The cups game. The shuffle is only a show: a weighted draw decides each pick when it is made.
#pragma once

#include "engine/ui/button.h"

namespace quorral::events::dates {

class CupItemView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// An active cup stands on the table; one that is not is lifted.
    void SetCupActive(bool active, std::function<void()> callback = {});
    void SetBallActive(bool active) { ball->SetActive(active); }
    void SetHighLight(bool active) { highlight->SetActive(active); }
    void SetInteractable(bool interactable) { button->SetInteractable(interactable); }
    void Clear();

    Event<Ref<CupItemView>> OnCupClicked;

private:
    void OnCreated() override;

    Ref<Button> button;
    Ref<Node> cup;
    Vec2 startCupPosition;
    Vec2 endCupPosition;
    float cupMoveDuration = 0.35f;
    Ref<Node> ball;
    Ref<Node> highlight;
};

class CupsController : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The next pick wins with a chance of `weight` out of `maxWeight`.
    void SetUpWeights(float weight, float maxWeight);
    void SetInteractable(bool interactable);
    /// With `reset`, each cup loses its ball and its glow when it has landed.
    void SetCupsActive(bool active, bool reset);

    /// One move, in which the cups change places.
    void Shuffle(std::function<void()> callback);
    /// The target is in the space of the cup's parent.
    Sequence Fly(Node& cup, Vec2 target, float duration);

    /// Before the draw; one of the other two follows it.
    Event<> OnSelected;
    Event<> OnCorrectSelected;
    Event<> OnWrongSelected;

private:
    void OnCreated() override;
    void OnCupClicked(Ref<CupItemView> picked);

    std::vector<Ref<CupItemView>> cups;
    float slopeCoefficient = 0;

    float _currentWeight = 0;
    float _currentMaxWeight = 0;
};

}
