/*
 * Keeps the ad buttons in step with the ads and the wallet. Each sets its state once on creation
 * and again on an event, so nothing is polled.
 */
#include "ui/ads/ad_buttons.h"

namespace quorral::ui {

void WatchAdButton::Describe(Fields& fields) {
    fields.Add("watchButton", watchButton).Add("watchIcon", watchIcon);
    fields.Add("watchButtonLabel", watchButtonLabel);
    fields.Add("availableAdKey", availableAdKey).Add("unavailableAdKey", unavailableAdKey);
    fields.Add("availableAdMaterial", availableAdMaterial);
    fields.Add("unavailableAdMaterial", unavailableAdMaterial);
}

void WatchAdButton::OnCreated() {
    UpdateState();
    _videoAd->GetComponent(AdType::Rewarded)
        ->LoadedEvent.Subscribe(this, &WatchAdButton::UpdateState);
}

// Asks for readiness afresh instead of trusting the event, so it can be called at any time and
// gives the same result when repeated.
void WatchAdButton::UpdateState() {
    const bool ready = _videoAd->IsAdReady(AdType::Rewarded);
    const Material material = ready ? availableAdMaterial : unavailableAdMaterial;
    watchButton->SetInteractable(ready);
    watchButton->GetNode().Require<Graphic>().SetMaterial(material);
    watchIcon->SetMaterial(material);
    watchButtonLabel->SetTerm(ready ? availableAdKey : unavailableAdKey);
}

void FreeEnergyButton::OnCreated() {
    _wallet->WalletUpdated.Subscribe(this, [this](CurrencyType currency) {
        if (currency == CurrencyType::Energy) CheckVisibility();
    });
    CheckVisibility();
}

void FreeEnergyButton::CheckVisibility() {
    // The limit itself counts as low: the node shows at 5 energy and hides at 6.
    SetActive(_wallet->GetCurrency(CurrencyType::Energy) <= ValueForAppearing);
}

}
