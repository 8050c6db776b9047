/*
 * Plays a round of cups, from the shuffle to the reveal. The controller listens to each cup's
 * click, draws the result from the stored weights, places the ball to match it and lifts the
 * picked cup. The weights stay until SetUpWeights replaces them, so they must be set before a pick
 * that needs other odds.
 */
#include "events/dates/cups.h"

#include "core/util/list_extensions.h"

namespace quorral::events::dates {
namespace {

constexpr float MoveTimeScale = 2;
constexpr float EarliestFlight = 0.1f;
constexpr float LatestFlight = 0.35f;
constexpr float FlightDuration = 0.5f;
constexpr Vec2 FlightLift{0, 20};

}

void CupItemView::Describe(Fields& fields) {
    fields.Add("button", button).Add("cup", cup).Add("ball", ball).Add("highlight", highlight);
    fields.Add("startCupPosition", startCupPosition).Add("endCupPosition", endCupPosition);
    fields.Add("cupMoveDuration", cupMoveDuration);
}

void CupItemView::OnCreated() {
    button->ClickedEvent.Subscribe(this, [this] { OnCupClicked.Raise(this); });
}

void CupItemView::SetCupActive(bool active, std::function<void()> callback) {
    const Vec2 position = active ? startCupPosition : endCupPosition;
    LogInfo("[SetCupActive] endPosition = ({}, {})", position.x, position.y);
    const Tween move = Move(cup, position, cupMoveDuration);
    if (callback) move.OnComplete(std::move(callback));
}

void CupItemView::Clear() {
    SetHighLight(false);
    SetBallActive(false);
}

void CupsController::Describe(Fields& fields) {
    fields.Add("cups", cups).Add("slopeCoefficient", slopeCoefficient);
}

void CupsController::OnCreated() {
    for (const auto& cup : cups) {
        cup->SetCupActive(true);
        cup->Clear();
        cup->OnCupClicked.Subscribe(this, &CupsController::OnCupClicked);
    }
}

void CupsController::SetUpWeights(float weight, float maxWeight) {
    _currentWeight = weight;
    _currentMaxWeight = maxWeight;
}

void CupsController::SetInteractable(bool interactable) {
    for (const auto& cup : cups) cup->SetInteractable(interactable);
}

void CupsController::SetCupsActive(bool active, bool reset) {
    for (const auto& cup : cups) {
        // The ball goes only once the cup has come to rest, or it would vanish in plain view. The
        // callback holds its own copy of the reference, since the loop variable is gone by then.
        cup->SetCupActive(active, [=] {
            if (reset) cup->Clear();
        });
    }
}

void CupsController::Shuffle(std::function<void()> callback) {
    core::Shuffle(cups);
    auto movers = cups;
    core::Shuffle(movers);
    auto targets = cups;
    const auto placeOf = [](const auto& cup) { return cup->GetNode().LocalPosition(); };

    const Sequence move = NewSequence().SetTimeScale(MoveTimeScale);
    // Each target is used once, so no two cups end in one place. With cups A, B and C, if A and B
    // swap, only C's own place is left, and C stays.
    for (const auto& mover : movers) {
        core::Shuffle(targets);
        const auto target = std::ranges::find_if(
            targets, [&](const auto& cup) { return placeOf(cup) != placeOf(mover); });
        if (target == targets.end()) continue;
        move.Insert(Random().Range(EarliestFlight, LatestFlight),
                    Fly(mover->GetNode(), placeOf(*target), FlightDuration));
        targets.erase(target);
    }
    move.OnComplete(std::move(callback));
}

Sequence CupsController::Fly(Node& cup, Vec2 target, float duration) {
    const Vec2 start = cup.LocalPosition();
    // The curve bends from the midpoint towards a corner. From (0, 0) to (200, 100) with a slope
    // of 0.5, the midpoint (100, 50) and the corner (0, 100) give (50, 75), and the lift makes it
    // (50, 95).
    const Vec2 control =
        Lerp((start + target) / 2, {start.x, target.y}, Clamp01(slopeCoefficient)) + FlightLift;
    const Transform table = cup.Parent()->WorldTransform();
    const std::vector path{table.Apply(start), table.Apply(control), table.Apply(target)};
    return NewSequence().Append(MoveAlong(cup, path, duration)).SetEase(Ease::InQuad);
}

// Needs at least two cups: if the only cup loses, at(1) throws.
void CupsController::OnCupClicked(Ref<CupItemView> picked) {
    LogInfo("[OnCupClicked]");
    OnSelected.Raise();
    // A weight of 70 out of 100 wins on a draw of 40 and loses on 85.
    if (Random().Range(0.f, _currentMaxWeight) <= _currentWeight) {
        for (const auto& cup : cups) {
            cup->SetBallActive(cup == picked);
            cup->SetHighLight(cup == picked);
        }
        OnCorrectSelected.Raise();
    } else {
        // Any other cup will do, since the shuffle has left the list in a random order.
        const auto lucky = cups.at(cups.front() == picked ? 1 : 0);
        for (const auto& cup : cups) cup->SetBallActive(cup == lucky);
        OnWrongSelected.Raise();
    }
    // Lifted after the balls are set, so that the result is already in place when the cup rises.
    picked->SetCupActive(false);
}

}
