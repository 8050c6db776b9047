// The parts of the coaches' room: a coach's page, and the panels about the coach on screen.
#pragma once

#include "core/config/config_manager.h"
#include "secret_room/coaches/bonus_descriptions.h"
#include "ui/girls/girl_views.h"
#include "ui/input/buttons.h"
#include "ui/widgets/texts.h"

namespace quorral::secret_room {

// CoachesRoomView keeps one of these for each page and pushes state into it: the level when the
// room is refreshed or a level is bought, the activated mark on every fixed step.
class CoachView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    secret_room::CoachType CoachType() const { return coachType; }
    // The index counts from 0 while levels count from 1, so callers pass the level less one: level
    // 3 asks for state 2. The room passes true for `immediately` when it refreshes all pages and
    // false after a purchase on screen.
    void UpgradeState(int index, bool immediately);
    void UpgradeLevel(int level) { levelLabel->SetText(std::to_string(level)); }
    /// Marks her as the coach whose bonus runs.
    void SetActivated(bool activated);

private:
    // Must match the configured coach at this page's index. The room finds levels and prices by
    // index, but starts and checks bonuses by this type.
    secret_room::CoachType coachType{};
    Ref<ui::AnimatedGirlView> animatedGirlView;
    Ref<Label> levelLabel;
    Ref<Image> activatedStateView;
    Ref<Node> selectedStateView;
    float fadeDuration = 0.3f;
    float fadeInValue = 1;
    float fadeOutValue = 0;

    // Starts without a value, which is neither of the two states that SetActivated can be given.
    std::optional<bool> _activated;
    Tween _fade;
};

class CoachesRoomUpgradePanel : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCompleted(bool completed);
    // The room calls this only for a coach with a further level to buy, right after
    // SetCompleted(false).
    void UpdateUpgradePriceLabel(int price) { upgradePriceLabel->SetText(GetPriceText(price)); }
    std::string GetPriceText(int price) const;

    Event<> UpgradeButtonClickedEvent;

private:
    void OnCreated() override;

    Ref<Button> upgradeButton;
    Ref<Image> upgradeButtonIcon;
    Ref<Label> upgradePriceLabel;
    Term freePriceTextKey{"Common/Free"};
    Term completedTextKey{"TrainingRoom/MaxLevel"};
    ui::LockLook _look;
};

/// A template may leave out any of its labels.
class BonusInfoPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateBonusView(CoachType type);
    void SetCurrentLevelBonusLabel(int bonus);
    void SetNextLevelBonusLevel(int bonus);
    // Hidden when the coach has no next level; the room then leaves the label's value as it was.
    void ShowNextLevelBonusLabel(bool visible);
    // An empty span means that the bonus of the coach on screen is not running.
    void UpdateTimerLabel(TimeSpan timeSpan);
    void SetIcon(Sprite sprite) { icon->SetSprite(std::move(sprite)); }

private:
    void OnCreated() override;

    Ref<Image> icon;
    SpriteAtlas bonusesAtlas;
    Ref<Label> timerLabel;
    Ref<Label> descriptionLabel;
    Ref<Label> currentLevelBonusLabel;
    Term currentLevelBonusTextKey;
    Ref<Label> nextLevelBonusLabel;
    Term nextLevelBonusTextKey;
    Ref<Label> activationLabel;
    Ref<Label> upgradeLabel;
    Ref<Label> skillLabel;
    Ref<Label> nextLevelLabel;

    config::BonusDescriptions _bonusDescriptions;
    CoachType _coachType{};
    ManagerReference<ConfigManager> _configManager;
};

class FreeActivationButton : public Component {
public:
    void Describe(Fields& fields) override;

    void SetDisabled(bool disabled);
    void Enable();
    void Disable() { SetDisabled(true); }
    // While the free activation is being refreshed, the room calls Disable and then this on every
    // fixed step.
    void SetTimerLabel(TimeSpan timeSpan) { label->SetText(ui::CountdownText(timeSpan)); }

    Event<> ActivationButtonClickedEvent;

private:
    void OnCreated() override;

    Ref<Label> label;
    Ref<Button> button;
    Ref<Image> icon;
    Term normalTextKey{"Common/Free"};
    ui::LockLook _look;
};

}
