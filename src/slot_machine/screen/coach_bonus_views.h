// The running coach bonus on the slot screen: its timer, and the nurse's refund of a spin.
#pragma once

#include "core/config/config_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "secret_room/coaches/bonus_descriptions.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "slot_machine/spin/slot_machine.h"
#include "ui/widgets/panel_animation.h"

namespace quorral::slot_machine {

/// Slides in for as long as any bonus runs.
class SlotMachineBonusView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void FixedUpdate() override;

    Ref<ui::PanelAnimation> panelAnimation;
    Ref<Label> timerLabel;
    Ref<Image> bonusIcon;
    SpriteAtlas bonusIconsAtlas;

    secret_room::config::BonusDescriptions _bonusDescriptions;
    ManagerReference<secret_room::CoachesBonusManager> _bonusManager;
    ManagerReference<ConfigManager> _configManager;
};

/// Rolls the nurse's chance whenever a bet is taken, and gives that bet back after a pop-up.
class NurseBonusView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetLabel(int value) { bonusLabel->SetText(FormatText(bonusTextTemplate, value)); }
    /// Takes the place of a pop-up that is still showing.
    Sequence ShowBonus();
    Sequence Scale(float endValue, float duration, Ease ease);

private:
    void OnCreated() override;
    void OnWalletUpdated(CurrencyType type);
    void Refund(int bet);

    CurrencyType currencyType = CurrencyType::Energy;
    secret_room::CoachType coachType = secret_room::CoachType::Nurse;
    Ref<Label> bonusLabel;
    std::string bonusTextTemplate = "+{0}";
    float scaleDuration = 0.5f;
    float scaleValue = 1;
    Ease scaleEase;
    float unScaleDuration = 0.5f;
    float unScaleValue = 0;
    Ease unScaleEase;
    float moveDuration = 0.3f;
    float moveYPosition = 0;
    float fadeDuration = 0.7f;
    float fadeInValue = 1;
    float fadeOutValue = 0;
    float visibilityInterval = 1;

    BigInt _currentCurrencyValue;
    int _currentBet = 0;
    Vec2 _startBonusLabelPosition;
    Sequence _popUp;
    ManagerReference<secret_room::CoachesBonusManager> _bonusManager;
    ManagerReference<QuorralWallet> _wallet;
    ManagerReference<SlotMachine> _slotMachine;
};

}
