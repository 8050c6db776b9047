/*
 * Connects the room's events to a speech bubble, a tutorial step and a counter of roses.
 * BubbleController maps each event to a bubble type, for which ShowBubble picks a random text and
 * voice. The tutorial controller waits for one shuffle and then lets go. RosesView redraws when
 * the roses in the wallet change, and on every fixed update while they are below their cap.
 */
#include "events/dates/room_companions.h"

#include "core/util/list_extensions.h"
#include "ui/widgets/texts.h"

namespace quorral::events::dates {

void BubbleController::Describe(Fields& fields) {
    fields.Add("bubble", bubble).Add("touchHandler", touchHandler).Add("clickTimer", clickTimer);
    fields.Add("roomController", roomController).Add("girlsController", girlsController);
    fields.Add("sounds", sounds);
}

void BubbleController::OnStarted() {
    // Greets for the girl already in the room; later ones speak when their change has ended.
    ShowEntranceBubble();
    girlsController->OnGirlChangeEnded.Subscribe(this, [this] {
        LogInfo("[OnGirlChanged]");
        ShowBubble(BubbleType::Entrance);
    });
    // The words of one girl must not stay up for the next.
    girlsController->OnGirlChanged.Subscribe(this, [this] { bubble->Stop(); });
    roomController->OnStepWin.Subscribe(this, [this] { ShowBubble(BubbleType::StepCompleted); });
    roomController->OnWin.Subscribe(this, [this] { ShowBubble(BubbleType::Win); });
    roomController->OnLose.Subscribe(this, [this] { ShowBubble(BubbleType::lose); });
    touchHandler->OnDown.Subscribe(this, &BubbleController::OnGirlClicked);
}

void BubbleController::ShowEntranceBubble() {
    LogInfo("[ShowEntranceBubble]");
    ShowBubble(BubbleType::Entrance);
}

void BubbleController::ShowBubble(BubbleType type) {
    const auto& bubbles = _roomEventManager->Config().bubbles;
    const auto* entry = FindBy(bubbles, &config::BubblesData::type, type);
    // Texts are required for a type that is shown, whereas a type without an entry in sounds is
    // just silent.
    if (!entry) throw std::out_of_range(fmt::format("The dates have no {} texts", EnumName(type)));

    bubble->Stop();
    bubble->Show(RandomElement(entry->texts), false);
    if (const auto* voice = FindBy(sounds, &BubbleSound::type, type)) {
        _audioManager->Play(RandomElement(voice->sounds));
    }
}

// Further taps are ignored for clickTimer seconds, while bubbles for room events still appear.
void BubbleController::OnGirlClicked() {
    if (!Clickable) return;
    LogInfo("[OnGirlClicked]");
    // Comes before the pause: if the texts are missing this throws, and she stays clickable.
    ShowBubble(BubbleType::Click);
    SetClickable(false);
    CallAfter(static_cast<float>(clickTimer), [this] { SetClickable(true); });
}

void BubbleController::SetClickable(bool value) {
    Clickable = value;
    girlsController->SetUpdateAnimation(value);
}

void DatesTutorialController::Describe(Fields& fields) {
    fields.Add("roomController", roomController);
    _tutorial.Describe(fields);
}

void DatesTutorialController::OnCreated() {
    if (_tutorial->Completed()) return;
    roomController->OnShuffled.Subscribe(this, [this] {
        // Later shuffles must not advance the tutorial again.
        roomController->OnShuffled.Unsubscribe(this);
        _tutorial->MoveNext();
    });
}

void RosesView::Describe(Fields& fields) {
    fields.Add("valueLabel", valueLabel).Add("valueTemplate", valueTemplate);
    fields.Add("statusLabel", statusLabel).Add("timerEnergyTemplate", timerEnergyTemplate);
}

void RosesView::OnCreated() {
    _wallet->WalletUpdated.Subscribe(this, [this](CurrencyType currency) {
        if (currency == CurrencyType::Roses) Draw();
    });
    Draw();
}

void RosesView::FixedUpdate() {
    // At the cap the drawing rests, until a wallet change that takes the roses below it sets the
    // flag again through Draw.
    if (_countDownActive) Draw();
}

void RosesView::Draw() {
    const BigInt roses = _rosesManager->CurrentRoses();
    valueLabel->SetText(FormatText(valueTemplate, roses.ToString(), RosesManager::MaxRoses));
    _countDownActive = roses < RosesManager::MaxRoses;
    statusLabel->SetActive(_countDownActive);
    if (!_countDownActive) return;
    statusLabel->SetTerm(timerEnergyTemplate.key, RosesManager::TickEnergyAmount,
                         ui::CountdownText(_rosesManager->TimeLeft()));
}

}
