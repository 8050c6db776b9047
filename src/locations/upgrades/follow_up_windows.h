// The windows that play around an upgrade and close by themselves.
#pragma once

#include "core/windows/window.h"
#include "engine/ui/label.h"

namespace quorral::locations {

/// Counts a price down by the analyst's discount.
/// Arguments: [int price, int endPrice, int discount in percent, Action run when it has gone].
class AnalyticBonusWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    static constexpr float ReadingTime = 2;
    static constexpr float CountDuration = 0.5f;
    static constexpr float ClosingDelay = 0.5f;

    void OnWindowAppeared() override;
    void OnWindowDisappeared() override;
    void ShowAmount(int amount) { amountLabel->SetText(FormatText(amountTextTemplate, amount)); }

    Ref<Label> discountLabel;
    std::string discountTextTemplate = "{0}%";
    Ref<Label> amountLabel;
    std::string amountTextTemplate = "<sprite=0> {0}";
    Ref<Node> discountLabelHolder;
    float discountMoveDuration = 0.5f;
    float discountYPosition = 0;
    float unScaleValue = 0;
    float scaleDuration = 0.3f;
    int _price = 0;
    int _endPrice = 0;
    int _discount = 0;
    Action _callback;
};

/// Only a transition: it closes as it opens. Arguments: [Action run when it has gone].
class TrainingWindow : public UIWindow {
public:
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

    Action WindowClosedCallback;

private:
    void OnWindowDisappeared() override;
};

/// Shows a girl changing her look.
/// Arguments: [int girlId, int currentState, int nextState, Action run when it closes].
class UpgradeGirlWindow : public UIWindow {
public:
    static constexpr auto GirlModelPath = "Prefabs/Dialogs/Girls/Girl_{0}";

    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    void OnClose() override;
    Routine ChangeLook(int girlId, int currentState, int nextState);

    Ref<Node> girlModelHolder;
    Action _callback;
};

}
