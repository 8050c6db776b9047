/*
 * Animates won roses, keys and tournament points as icons that fly to a target, and credits the
 * win along the way. A play queues its callback in BeginPlay, grows its first items, sends
 * everything off through FlyAll and ends in InvokeCallback. Plays may overlap: they share the
 * node, the button and the queue, so shared pieces are put back only by the last one. The debt
 * passed in is settled in the same step that credits the win.
 */
#include "slot_machine/rewards/icon_animations.h"

#include "slot_machine/rewards/winnings.h"
#include "slot_machine/tournament/tournament_manager.h"
#include "ui/rewards/payout.h"

namespace quorral::slot_machine {

void IconRewardAnimation::Describe(Fields& fields) {
    fields.Add("iconTemplate", iconTemplate).Add("firstItemHolder", firstItemHolder);
    fields.Add("mainItemsHolder", mainItemsHolder).Add("startPosition", startPosition);
    fields.Add("endPosition", endPosition).Add("startScaleValue", startScaleValue);
    fields.Add("endScaleValue", endScaleValue).Add("maxInstanceCount", maxInstanceCount);
    fields.Add("flyDuration", flyDuration).Add("flyScaleValue", flyScaleValue);
    fields.Add("flyScaleDuration", flyScaleDuration).Add("arrivalClip", arrivalClip);
    fields.Add("instanceCreationInterval", instanceCreationInterval);
    _flight.Describe(fields);
}

void IconRewardAnimation::BeginPlay(Action callback) {
    _callbacks.push_back(std::move(callback));
    SetActive(true);
    // The first items are created under this holder, so BeginPlay has to come before they are
    // made.
    firstItemHolder->SetWorldPosition(startPosition->WorldPosition());
}

void IconRewardAnimation::InvokeCallback() {
    if (_callbacks.empty()) return;
    // Taken out of the queue before it is called, because the callback may begin another play and
    // add to the queue.
    const Action callback = std::move(_callbacks.front());
    _callbacks.pop_front();
    // Comes before the callback, so that the activation by a play begun inside it is the one that
    // stands.
    SetActive(!_callbacks.empty());
    callback();
}

Node& IconRewardAnimation::MakeIcon(Node& holder, float scale) {
    Node& item = Instantiate(iconTemplate, holder);
    item.SetWorldPosition(startPosition->WorldPosition());
    item.SetScale(scale);
    return item;
}

Sequence IconRewardAnimation::Grow(const FirstItems& items, float duration) {
    const Sequence growth = NewSequence();
    // Joined, so all the items grow at the same time.
    for (const Ref<Node>& item : items) {
        growth.Join(Scale(item, endScaleValue, duration).SetEase(Ease::OutBack));
    }
    return growth;
}

Sequence IconRewardAnimation::FlyAll(int progressValue, const FirstItems& items) {
    const auto startTime = [this](int turn) {
        return static_cast<float>(turn) * instanceCreationInterval;
    };
    // The end may still be sliding in: each icon looks for it as it sets off.
    const ui::FlightTarget target = endPosition;
    // One icon of the count is the first item, which leaves count - 1 copies. With a count of 3
    // the copies leave at 0 and 1 intervals and the first items at 3; with a count of 1 there are
    // no copies.
    const int count = IconsCount(progressValue);

    const Sequence flights = NewSequence();
    for (int i = 0; i < count - 1; ++i) {
        flights.Insert(startTime(i),
                       ShowReactionRewardAnimation(startPosition->WorldPosition(), target));
    }
    for (const Ref<Node>& item : items) {
        flights.Insert(startTime(count),
                       Fly(item, target, flyDuration, [item] { item->Destroy(); }));
    }
    // The copies play the clip on their own arrival; this one sounds for the first items, which
    // leave last.
    return flights.Call([this] { _audioManager->Play(arrivalClip); });
}

Sequence IconRewardAnimation::ShowReactionRewardAnimation(Vec2 start, ui::FlightTarget target) {
    const Ref<Node> copy = MakeIcon(*mainItemsHolder, endScaleValue);
    copy->SetWorldPosition(start);
    // The copy is created while the sequence is being built, so it stays hidden until its turn to
    // fly.
    copy->SetActive(false);
    return NewSequence()
        .Call([copy] { copy->SetActive(true); })
        .Append(Fly(copy, target, flyDuration, [copy] { copy->Destroy(); }))
        .Call([this] { _audioManager->Play(arrivalClip); });
}

// The callback comes after both the flight and the scaling; the callers use it to destroy the
// icon.
Sequence IconRewardAnimation::Fly(NodeTarget item, ui::FlightTarget target, float duration,
                                  std::function<void()> callback) {
    return NewSequence()
        .Append(_flight.Fly(*this, item, target, duration))
        .Join(Scale(item, flyScaleValue, flyScaleDuration))
        .Call(std::move(callback));
}

void SlotMachineRoseAnimation::Describe(Fields& fields) {
    IconRewardAnimation::Describe(fields);
    fields.Add("startDelay", startDelay).Add("endScaleDuration", endScaleDuration);
}

void SlotMachineRoseAnimation::ShowValueAnimation(int progressValue, Action callback, Debt debt) {
    BeginPlay(std::move(callback));
    const FirstItems rose = {MakeIcon(*firstItemHolder, startScaleValue)};
    // The growth is inserted at time 0 and so runs during the start delay, not after it. The
    // credit step stands ahead of the flight, so the roses do not depend on the icons arriving.
    NewSequence()
        .Wait(startDelay)
        .Insert(0, Grow(rose, endScaleDuration))
        .Call(ui::OweUntilPause(*this,
                                [=] {
                                    CreditWin(CurrencyType::Roses, progressValue);
                                    debt.Paid();
                                }))
        .Append(FlyAll(progressValue, rose))
        .Call([this] { InvokeCallback(); });
}

void ButtonRewardAnimation::Describe(Fields& fields) {
    IconRewardAnimation::Describe(fields);
    fields.Add("icon", icon).Add("raysTemplate", raysTemplate);
    fields.Add("particlesTemplate", particlesTemplate);
    fields.Add("tournamentButtonScaleDuration", tournamentButtonScaleDuration);
    fields.Add("tournamentButtonScaleValue", tournamentButtonScaleValue);
    fields.Add("tournamentButtonUnScaleDuration", tournamentButtonUnScaleDuration);
    fields.Add("tournamentButtonUnScaleValue", tournamentButtonUnScaleValue);
    fields.Add("tournamentButtonEase", tournamentButtonEase);
}

Node& ButtonRewardAnimation::MakeIcon(Node& holder, float scale) {
    Node& item = IconRewardAnimation::MakeIcon(holder, scale);
    // Replaces the template's picture, so one icon template can serve different rewards.
    item.Require<Image>().SetSprite(icon);
    return item;
}

ButtonRewardAnimation::FirstItems ButtonRewardAnimation::MakeFirstItems() {
    // The rays get no position of their own and rely on the holder that BeginPlay has moved. The
    // particles are their child and follow them, while the rays and the icon are returned together
    // to grow and fly as one.
    Node& rays = Instantiate(raysTemplate, *firstItemHolder);
    Instantiate(particlesTemplate, rays);
    rays.SetScale(startScaleValue);
    return {rays, MakeIcon(*firstItemHolder, startScaleValue)};
}

Sequence ButtonRewardAnimation::SwellButton() {
    return ScaleButton(tournamentButtonScaleValue, tournamentButtonScaleDuration,
                       tournamentButtonEase);
}

Sequence ButtonRewardAnimation::ReleaseButton() {
    // With another play still running the button stays swollen, and the empty sequence can be
    // chained like a real one.
    if (!IsOnlyPlay()) return {};
    return ScaleButton(tournamentButtonUnScaleValue, tournamentButtonUnScaleDuration,
                       tournamentButtonEase);
}

Sequence ButtonRewardAnimation::ScaleButton(float scale, float duration, Ease ease) {
    return NewSequence().Append(Scale(_button, scale, duration).SetEase(ease));
}

void SlotMachineKeyAnimation::Describe(Fields& fields) {
    ButtonRewardAnimation::Describe(fields);
    // Binds the inherited _button to this animation's own template field; the shared swelling code
    // needs it set.
    fields.Add("roomButton", _button).Add("keyProgressView", keyProgressView);
}

void SlotMachineKeyAnimation::ShowValueAnimation(int progressValue, Action callback, Debt debt) {
    BeginPlay(std::move(callback));
    const FirstItems key = MakeFirstItems();
    // Stretches the bar's fill over roughly the whole flight: with 3 icons and a flyDuration of
    // 0.5 it is 0.5 * 4 = 2 seconds.
    const float fillDuration = flyDuration * static_cast<float>(IconsCount(progressValue) + 1);
    // Other features give keys too, without telling the bar.
    if (IsOnlyPlay()) keyProgressView->UpdateValue(false);
    // The keys are credited before the bar is updated, and the icons then fly while it fills.
    NewSequence()
        .Append(SwellButton())
        .Append(keyProgressView->Show())
        .Append(Grow(key, flyScaleDuration))
        .Call(ui::OweUntilPause(*this,
                                [=] {
                                    CreditWin(CurrencyType::Key, progressValue);
                                    debt.Paid();
                                }))
        .Call([=, this] { keyProgressView->UpdateValue(fillDuration); })
        .Append(FlyAll(progressValue, key))
        .Call([this] { PutAway(); });
}

void SlotMachineKeyAnimation::PutAway() {
    // Other plays still need the button and the bar, so this one only finishes its own callback.
    if (!IsOnlyPlay()) return InvokeCallback();
    // The callback is still queued while the button shrinks and the bar hides, so a win arriving
    // meanwhile counts as an overlapping play.
    ReleaseButton().Join(keyProgressView->Hide()).Call([this] { InvokeCallback(); });
}

void SlotMachineTournamentAnimation::Describe(Fields& fields) {
    ButtonRewardAnimation::Describe(fields);
    fields.Add("tournamentButton", _button).Add("canvas", canvas);
}

void SlotMachineTournamentAnimation::ShowValueAnimation(int progressValue, Action callback,
                                                        Debt debt) {
    // Without an active tournament the points are dropped: the debt is cleared and the callback
    // runs at once, before this method returns, so that the caller's flow goes on.
    if (!_tournamentManager->Active()) {
        debt.Paid();
        return callback();
    }
    BeginPlay(std::move(callback));
    // Lets the button's canvas sort on its own during the play; InvokeCallback undoes it.
    canvas->SetOverrideSorting(true);
    const FirstItems cup = MakeFirstItems();
    // Unlike roses and keys, the points are credited at the end of the sequence, after the icons
    // have landed and the button has been released.
    const Action credit = ui::OweUntilPause(*this, [=, this] {
        _tournamentManager->IncreaseCurrentPlayerPoints(progressValue);
        debt.Paid();
    });
    NewSequence()
        .Append(SwellButton())
        .Append(Grow(cup, flyScaleDuration))
        .Append(FlyAll(progressValue, cup))
        .Call([=, this] {
            // Built only when the icons have arrived, because ReleaseButton decides at that moment
            // whether another play is running. Built together with the outer sequence, it would
            // miss plays begun during the flight.
            NewSequence().Append(ReleaseButton()).Call(credit).Call([this] { InvokeCallback(); });
        });
}

void SlotMachineTournamentAnimation::InvokeCallback() {
    // Tested before the base method removes this play's callback; afterwards the check would no
    // longer count this play.
    if (IsOnlyPlay()) canvas->SetOverrideSorting(false);
    ButtonRewardAnimation::InvokeCallback();
}

}
