/*
 * Plays a banner, opens the raid window near its end and passes the outcome on as tournament
 * points. Show queues a callback and starts a banner only if no raid is pending; OnRaidCompleted
 * removes the finished entry and starts the next banner.
 */
#include "slot_machine/raid/raid_animation.h"

#include "slot_machine/raid/raid_rewards.h"
#include "slot_machine/rewards/icon_animations.h"
#include "slot_machine/rewards/winnings.h"

namespace quorral::slot_machine {

void SlotMachineRaidAnimation::Describe(Fields& fields) {
    fields.Add("content", content).Add("background", background).Add("interval", interval);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("unScaleValue", unScaleValue).Add("fadeDuration", fadeDuration);
    fields.Add("fadeInValue", fadeInValue).Add("fadeOutValue", fadeOutValue);
    fields.Add("slotMachineTournamentAnimation", slotMachineTournamentAnimation);
}

void SlotMachineRaidAnimation::OnCreated() {
    // The same values that ShowBanner returns to at its end, so a later banner starts from the
    // same state as the first.
    content->SetScale(unScaleValue);
    background->SetAlpha(fadeOutValue);
    SetActive(false);
}

void SlotMachineRaidAnimation::Show(Action callback) {
    _callbacks.push_back(std::move(callback));
    // An entry stays queued until its raid is over, so a second Show makes the size 2 and only
    // waits.
    if (_callbacks.size() == 1) ShowBanner();
}

void SlotMachineRaidAnimation::ShowBanner() {
    SetActive(true);
    NewSequence()
        .Append(Fade(background, fadeInValue, fadeDuration))
        .Append(Scale(content, scaleValue, scaleDuration).SetEase(Ease::OutBack))
        .Wait(interval)
        .Append(Scale(content, unScaleValue, scaleDuration).SetEase(Ease::InBack))
        .Call([this] {
            OpenRaidWindow({this, &SlotMachineRaidAnimation::OnRaidCompleted});
        })
        .Append(Fade(background, fadeOutValue, fadeDuration))
        .Call([this] { SetActive(false); });
}

void SlotMachineRaidAnimation::OpenRaidWindow(Callback<bool> onCompleted) {
    _windowsManager->Open("RaidWindow", {std::move(onCompleted)});
}

void SlotMachineRaidAnimation::OnRaidCompleted(bool prefect) {
    const Action callback = std::move(_callbacks.front());
    // Removed before the test below, which must see only the raids still waiting.
    _callbacks.pop_front();
    if (!_callbacks.empty()) ShowBanner();
    const int points = raid::TournamentPoints(prefect);
    // The window settles its own points debt just before it reports here; this new debt keeps the
    // points owed while they are being shown.
    slotMachineTournamentAnimation->ShowValueAnimation(points, callback,
                                                       OweTournamentPoints(points));
}

}
