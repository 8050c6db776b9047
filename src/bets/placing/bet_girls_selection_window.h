// The window in which the player picks the girls who back a bet, and its rows.
#pragma once

#include "bets/bets_manager.h"
#include "core/windows/window.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "locations/progress/location_controller.h"

namespace quorral::bets {

/// "BetGirlView" in templates.
class GirlView : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Sprite avatarSprite, std::string girlName, int price);
    // The check mark is the only record of the choice, so hiding it by other means would also
    // deselect the girl.
    bool Selected() const { return checkMark->IsActiveSelf(); }
    void SetSelected(bool selected);
    void SetDisabled(bool disabled);
    void SetLevel(int level) { levelLabel->SetTerm(levelKey.key, level); }

    Event<> OnButtonClickedEvent;

private:
    void OnCreated() override;

    Ref<Image> avatar;
    Ref<Label> nameLabel;
    Ref<Label> priceLabel;
    std::string priceTextTemplate = "{0}";
    Term priceFreeTextKey;
    Ref<Button> selectButton;
    Ref<Node> cancelView;
    Ref<Node> checkMark;
    Material normalMaterial = Material::Normal;
    Material disabledMaterial = Material::Grayscale;
    Term levelKey;
    Ref<Label> levelLabel;
};

/// Arguments: [Callback<std::vector<int>>, std::vector<int> girl ids]. However it is closed, it
/// hands the chosen ids to the callback.
class BetGirlsSelectionWindow : public UIWindow {
public:
    static constexpr auto Name = "BetGirlsSelectionWindow";
    // ToggleGirl does not test this limit; it holds because ShowSelection disables the unmarked
    // rows once it is reached.
    static constexpr int MaxGirls = 2;

    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    void OnClose() override;
    void AddRow(const config::Girl& girl);
    void ToggleGirl(const config::Girl& girl, GirlView& row);
    void ShowSelection();

    Template girlTemplate;
    Ref<Node> listHolder;
    SpriteAtlas girlAvatarAtlas;
    Ref<Label> selectionCounterLabel;
    Term selectionCounterTextKey;
    Ref<Label> totalCostLabel;
    Term totalCostTextKey;
    Ref<Node> noGirlsLabel;

    ManagerReference<BetsManager> _betsManager;
    ManagerReference<locations::LocationController> _locationController;
    // In the order of the girl list. When it stays empty, Open shows noGirlsLabel.
    std::vector<Ref<GirlView>> _girlViews;
    // Starts as the opener's choice. A new pick goes to the end, so the callback receives the ids
    // in picking order.
    std::vector<int> _selectedGirls;
    Callback<std::vector<int>> _callback;
    // Sum of the prices of the marked rows. AddRow and ToggleGirl adjust it step by step and
    // nothing recomputes it, so each change of a mark must change it too.
    int _totalCost = 0;
};

}
