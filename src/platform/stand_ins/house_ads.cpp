#include "platform/stand_ins/house_ads.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/time/game_time.h"

namespace quorral::platform {

void HouseAd::Programme::Describe(Fields& fields) {
    fields.Add("seconds", seconds).Add("countdown", countdown).Add("finished", finished);
}

void HouseAd::Describe(Fields& fields) {
    Overlay::Describe(fields);
    fields.Add("interstitial", interstitial).Add("rewarded", rewarded);
    fields.Add("status", status).Add("progress", progress);
    fields.Add("rays", rays).Add("raysSpeed", raysSpeed);
    fields.Operation("Click", [this] { ClickedEvent.Raise(); });
}

void HouseAd::Play(AdKind kind) {
    StartRoutine(CountDown(kind == AdKind::Rewarded ? rewarded : interstitial));
}

Routine HouseAd::CountDown(Programme programme) {
    const double end = Time().realNow + programme.seconds;
    while (Time().realNow < end) {
        const double left = end - Time().realNow;
        status->SetTerm(programme.countdown.key, static_cast<int>(std::ceil(left)));
        progress->SetFillAmount(static_cast<float>(left / programme.seconds));
        co_await NextFrame();
    }
    status->SetTerm(programme.finished.key);
    progress->SetFillAmount(0);
    _watched = true;
}

// Tweens run on game time, which stands still.
void HouseAd::Update() {
    rays->SetRotation(static_cast<float>(std::fmod(Time().realNow * raysSpeed, 360)));
}

void HouseAds::Present(AdKind kind) {
    auto& ad = Instantiate<HouseAd>("Platform/HouseAd", Scenes().Kept());
    ad.ClickedEvent.Subscribe(
        this, [this, kind] { _mailbox.Post([this, kind] { Events(kind).Clicked.Raise(); }); });
    ad.ClosedEvent.Subscribe(this, [this, kind, &ad] { Finish(kind, ad.WasWatched()); });
    ad.Play(kind);
}

}
