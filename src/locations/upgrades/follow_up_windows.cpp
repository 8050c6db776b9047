/*
 * Each window takes its arguments in Open, plays its part and calls Close itself, and a callback
 * then lets the caller continue. AnalyticBonusWindow runs a timed sequence once it has appeared,
 * TrainingWindow closes straight away, and UpgradeGirlWindow waits for a model to load and change
 * its look.
 */
#include "locations/upgrades/follow_up_windows.h"

#include "core/config/resource_loader.h"
#include "engine/scene/template.h"
#include "ui/girls/girl_views.h"

namespace quorral::locations {

void AnalyticBonusWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("discountLabel", discountLabel).Add("discountTextTemplate", discountTextTemplate);
    fields.Add("amountLabel", amountLabel).Add("amountTextTemplate", amountTextTemplate);
    fields.Add("discountLabelHolder", discountLabelHolder);
    fields.Add("discountMoveDuration", discountMoveDuration);
    fields.Add("discountYPosition", discountYPosition);
    fields.Add("unScaleValue", unScaleValue).Add("scaleDuration", scaleDuration);
}

void AnalyticBonusWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    args.Read(0, _price);
    args.Read(1, _endPrice);
    args.Read(2, _discount);
    args.Read(3, _callback);
    // The labels are filled before the base class opens the window, so it starts with the full
    // price.
    ShowAmount(_price);
    discountLabel->SetText(FormatText(discountTextTemplate, _discount));
    UIWindow::Open(windowsManager, args);
}

void AnalyticBonusWindow::OnWindowAppeared() {
    UIWindow::OnWindowAppeared();
    // The steps run one after another: with the default durations, 2 + 0.5 + 0.3 + 0.5 + 0.5 = 3.8
    // seconds until it closes.
    NewSequence()
        .Wait(ReadingTime)
        .Append(MoveY(discountLabelHolder, discountYPosition, discountMoveDuration))
        .Append(Scale(discountLabelHolder, unScaleValue, scaleDuration))
        .Append(Count(_price, _endPrice, CountDuration, [this](int price) { ShowAmount(price); }))
        .Wait(ClosingDelay)
        .Call([this] { Close(); });
}

void AnalyticBonusWindow::OnWindowDisappeared() {
    UIWindow::OnWindowDisappeared();
    _callback();
}

void TrainingWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    // Has to be read before Close, since OnWindowDisappeared runs it.
    args.Read(0, WindowClosedCallback);
    Close();
}

void TrainingWindow::OnWindowDisappeared() {
    WindowClosedCallback();
    UIWindow::OnWindowDisappeared();
}

void UpgradeGirlWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("girlModelHolder", girlModelHolder);
}

void UpgradeGirlWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    int girlId = 1;
    int currentState = 0;
    int nextState = 0;
    // With fewer than four arguments none is read, and girl 1 goes from state 0 to state 0.
    if (args.Count() >= 4) {
        args.Read(0, girlId);
        args.Read(1, currentState);
        args.Read(2, nextState);
        args.Read(3, _callback);
    }
    StartRoutine(ChangeLook(girlId, currentState, nextState));
}

Routine UpgradeGirlWindow::ChangeLook(int girlId, int currentState, int nextState) {
    const Template model =
        co_await ResourceLoader::Load<Template>(FormatText(GirlModelPath, girlId));
    // Closing on a failed load still runs the callback through OnClose, so the caller is not left
    // waiting.
    if (!model) {
        Close();
        co_return;
    }
    auto& girl = Instantiate<ui::GirlViewBase>(model, *girlModelHolder);
    // The old look is set at once, so that the change to the new one starts from it; the end of
    // that change closes the window.
    girl.UpdateStates(currentState, true);
    girl.UpdateStates(nextState, false, {this, &UpgradeGirlWindow::Close});
}

void UpgradeGirlWindow::OnClose() {
    UIWindow::OnClose();
    // Runs at the close itself, while the other two windows wait until they have disappeared.
    _callback();
}

}
