#include "ui/windows/feedback_windows.h"

#include <cctype>

#include "core/wallet/owed_currency.h"
#include "core/windows/windows_manager.h"
#include "engine/host/host.h"

namespace quorral::ui {
namespace {

std::string EscapeForUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        const bool plain = std::isalnum(byte) || std::string_view("-_.~").find(byte) != text.npos;
        escaped += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}

void SupportWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("inputField", inputField).Add("sendButton", sendButton);
    fields.Add("supportEmail", supportEmail).Add("subjectText", subjectText);
}

void SupportWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    args.Read(0, _onClose);
    sendButton->ClickedEvent.Subscribe(this, &SupportWindow::SendMessage);
}

void SupportWindow::SendMessage() {
    if (supportEmail.empty()) LogError("[SendMessage] supportEmail is NULL");
    Device& device = GetHost().device;
    const DeviceInfo info = device.Info();
    const std::string body = fmt::format(
        "{}\n\n\n\n__________\n\n Technical Information: \n\n"
        "Device Model: {}\n\nOS: {}\n\nUUID: {}\n\n__________",
        inputField->Text(), info.model, info.operatingSystem, info.uniqueId);
    device.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", supportEmail,
                               EscapeForUrl(subjectText), EscapeForUrl(body)));
}

void SupportWindow::OnWindowDisappeared() {
    _onClose();
    UIWindow::OnWindowDisappeared();
}

Routine AndroidReviewManager::RequestReview(Action callback) {
    struct Answers {
        int count = 0;
        std::optional<ReviewTicket> ticket;
        bool shown = false;
    };
    const auto answers = std::make_shared<Answers>();
    ReviewClient& client = GetHost().review;

    client.RequestTicket({this, [=](std::optional<ReviewTicket> ticket) {
                              answers->ticket = ticket;
                              ++answers->count;
                          }});
    co_await Until([=] { return answers->count == 1; });
    if (!answers->ticket) co_return;

    client.Launch(*answers->ticket, {this, [=](bool shown) {
                                         answers->shown = shown;
                                         ++answers->count;
                                     }});
    co_await Until([=] { return answers->count == 2; });
    if (answers->shown) callback();
}

void RateUsWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("likeButton", likeButton).Add("dislikeButton", dislikeButton);
    fields.Add("appStoreUrl", appStoreUrl).Add("contentAnimator", contentAnimator);
    fields.Add("energyAnimation", energyAnimation);
    fields.Add("androidReviewManager", androidReviewManager);
}

void RateUsWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    contentAnimator->Appear({});
    likeButton->ClickedEvent.Subscribe(this, [this] { StartRoutine(Like()); });
    dislikeButton->ClickedEvent.Subscribe(this, &RateUsWindow::Dislike);
}

void RateUsWindow::LockButtons() {
    likeButton->SetInteractable(false);
    dislikeButton->SetInteractable(false);
}

Routine RateUsWindow::Like() {
    LockButtons();
    _awaitsReturn = true;
    if (GetHost().settings.platform == PlatformKind::Android) {
        co_await androidReviewManager->RequestReview({});
    } else if (!appStoreUrl.empty()) {
        GetHost().device.OpenUrl(appStoreUrl);
        co_await RealSeconds(SecondsToLeave);
    }
    if (!_needRestore) RewardLike();
}

void RateUsWindow::OnApplicationPause(bool paused) {
    if (paused && _awaitsReturn) {
        _wallet->IncreaseCurrency(CurrencyType::Energy, EnergyRewardValue);
        _needRestore = true;
    }
    if (paused) return;
    if (std::exchange(_needRestore, false)) {
        _wallet->DecreaseCurrency(CurrencyType::Energy, EnergyRewardValue);
    }
    RewardLike();
}

void RateUsWindow::RewardLike() {
    if (std::exchange(_awaitsReturn, false)) HideContent({this, &RateUsWindow::ShowReward});
}

void RateUsWindow::Dislike() {
    LockButtons();
    HideContent(
        {this, [this] {
             _windowsManager->Open("SupportWindow", {Action{this, &RateUsWindow::ShowReward}});
         }});
}

void RateUsWindow::HideContent(Action then) {
    contentAnimator->Disappear({this, [=, this] {
                                    contentAnimator->SetActive(false);
                                    then();
                                }});
}

void RateUsWindow::ShowReward() {
    energyAnimation->Show(EnergyRewardValue, {this, &Window::Close},
                          OweCurrency(CurrencyType::Energy, EnergyRewardValue));
}

}
