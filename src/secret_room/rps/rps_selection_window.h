// The list of opponents at rock-paper-scissors. Picking one pays for the game and opens it.
#pragma once

#include "core/config/config_manager.h"
#include "core/windows/window.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "secret_room/rps/rps_config.h"

namespace quorral::secret_room::rps {

// One row of the list. It holds no rules: the window fills it, decides its lock and price, and
// listens for its click.
class RPSGirlSelectionView : public Component {
public:
    void Describe(Fields& fields) override;

    // The method hides the type of the same name within this class, so the type is written with
    // its namespace here and at the field.
    engine::CanvasGroup& CanvasGroup() const { return *canvasGroup; }
    void SetAvatar(Sprite sprite) { avatar->SetSprite(std::move(sprite)); }
    void SetNameLabel(std::string name) { nameLabel->SetText(std::move(name)); }
    // Zero shows the free text in place of a price.
    void SetPriceLabel(int price);
    void SetBonusCoefficientLabel(float coefficient);
    void SetLock(bool locked);
    void SetUnlockLevelLabel(int level) {
        unlockLevelLabel->SetTerm(unlockLevelTextKey.key, level);
    }
    /// The coach whose level unlocks her.
    void SetCoachLabel(const std::string& nameKey) { coachLabel->SetTerm(nameKey); }

    // Carries no index; the window binds one when it subscribes.
    Event<> GirlSelectedEvent;

private:
    void OnCreated() override;

    Ref<Image> avatar;
    Ref<Label> nameLabel;
    Ref<Button> selectButton;
    Ref<Label> priceLabel;
    Term freePriceTextKey;
    std::string priceTextTemplate = "<sprite=0>{0}";
    Ref<Label> bonusCoefficientLabel;
    std::string bonusCoefficientTextTemplate = "x{0}";
    Ref<Node> lockView;
    Ref<Label> unlockLevelLabel;
    Term unlockLevelTextKey;
    Ref<Label> coachLabel;
    Ref<engine::CanvasGroup> canvasGroup;
};

/// Arguments, each optional: [Action opened, Action closed].
class RPSSelectionWindow : public UIWindow {
public:
    /// When the free attempts come back, in the key-value saver.
    static constexpr auto RefreshDateKey = "RPS_Selection_RefreshDate";

    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

    // True from the very moment of the refresh date on. Prices follow this and not the count.
    bool IsFreeAttemptsAvailable() const { return _refreshDate <= DateTime::Now(); }
    // Negative once the refresh date has passed, so ask only while no free attempt is available.
    TimeSpan TimeLeft() const { return _refreshDate - DateTime::Now(); }

private:
    void FixedUpdate() override;
    void OnClose() override;

    void RefillFreeAttempts();
    void UseFreeAttempt();
    bool IsLocked(int index) const;
    // Depends on the clock as well as on the girl, so two calls can differ.
    int PriceOf(const config::RPSGirl& girl) const;
    void AddRow(int index);
    // Serves both opening and closing; the caller passes the values to end at.
    Sequence AnimateRows(float alpha, float scale);
    void Pick(int index);

    Template girlSelectionViewTemplate;
    Ref<Node> girlsListHolder;
    SpriteAtlas avatarsAtlas;
    Ref<Label> timerLabel;
    Term timerTextKey{"TrainingRoom/FreeAttemptTimer"};
    float fadeDuration = 0.4f;
    // Rows and timer end at this alpha on opening, and at fadeOutValue on closing.
    float fadeInValue = 1;
    float fadeOutValue = 0;
    float scaleDuration = 0.4f;
    float scaleValue = 1;
    float unScaleValue = 0;
    // Seconds between the starts of neighbouring rows.
    float interval = 0.1f;

    config::RPSGirls _config;
    int _freeAttemptsCount = 0;
    DateTime _refreshDate;
    // Called after the closing animation, before the base class closes the window.
    Action _onWindowClosed;
    std::vector<Ref<RPSGirlSelectionView>> _girlSelectionViews;
    // Kept so that the next animation can stop this one.
    Sequence _rowsAnimation;
    ManagerReference<ConfigManager> _configManager;
    ManagerReference<DataSaver> _dataSaver;
    ManagerReference<CoachesBonusManager> _bonusManager;
};

}
