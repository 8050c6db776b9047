// A girl's row in the upgrades window, and the dots of her steps.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "locations/progress/location.h"
#include "ui/tutorial/tutorial_components.h"

namespace quorral::locations {

class UpgradeStepView : public Component {
public:
    void Describe(Fields& fields) override;
    void SetCompleted(bool completed) { completedView->SetActive(completed); }
    /// A dot looks the same either way.
    void SetSelected(bool) {}

private:
    Ref<Node> completedView;
    Ref<Node> selectedView;
};

/// A dot that can also mark its step as selected.
class UpgradeStep : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateState(bool completed);
    void Select(bool selected) { statusView->SetActive(selected); }

private:
    Ref<Node> completedView;
    Ref<Node> statusView;
};

class UpgradeProgressView : public Component {
public:
    void Describe(Fields& fields) override;

    /// The index of her last step.
    void SetMaxValue(int value) { slider->SetMaxValue(static_cast<float>(value)); }
    /// The index of her next step; beyond the maximum, she is finished.
    void SetProgress(int value);
    void SetPrice(int price);
    void SetStepType(StepType type);
    void SetAvatar(Sprite sprite) { avatar->SetSprite(std::move(sprite)); }
    void SetName(std::string name) { nameLabel->SetText(std::move(name)); }
    void ActivateComponent(bool active);
    void UpdateLayout() { upgradeButtonRect->RebuildLayout(); }

    Event<> UpgradeButtonClickedEvent;

private:
    void OnCreated() override;

    Ref<Slider> slider;
    std::vector<Ref<UpgradeStepView>> steps;
    Ref<Node> completeView;
    Ref<Node> inProgressView;
    Ref<Button> upgradeButton;
    Ref<ui::TutorialButton> tutorialButton;
    Ref<Node> upgradeButtonRect;
    Ref<Label> upgradePrice;
    std::string upgradePriceTextTemplate = "<sprite=0> {0}";
    Ref<Label> nameLabel;
    Ref<Image> avatar;
    Ref<Node> dialogView;
    Ref<Node> photoView;
};

}
