/*
 * Builds a row for each girl whose location the player has reached and who is not already active,
 * and lets the player mark up to MaxGirls of them. Open reads the callback and the earlier choice
 * first, because AddRow compares each girl with that choice to mark her row and start the total. A
 * click on a row runs ToggleGirl, which changes the id list, the total and the mark together;
 * ShowSelection then redraws the labels and the rows from them. Closing hands the ids back to the
 * opener.
 */
#include "bets/placing/bet_girls_selection_window.h"

#include "core/numbers/value_formatter.h"
#include "core/util/list_extensions.h"
#include "ui/widgets/texts.h"

namespace quorral::bets {

void GirlView::Describe(Fields& fields) {
    fields.Add("avatar", avatar).Add("nameLabel", nameLabel).Add("priceLabel", priceLabel);
    fields.Add("priceTextTemplate", priceTextTemplate).Add("priceFreeTextKey", priceFreeTextKey);
    fields.Add("selectButton", selectButton).Add("cancelView", cancelView);
    fields.Add("checkMark", checkMark).Add("normalMaterial", normalMaterial);
    fields.Add("disabledMaterial", disabledMaterial);
    fields.Add("levelKey", levelKey).Add("levelLabel", levelLabel);
}

void GirlView::OnCreated() {
    // Clears a mark that the template may carry; AddRow sets it again for girls chosen earlier.
    SetSelected(false);
    selectButton->ClickedEvent.Subscribe(this, [this] { OnButtonClickedEvent.Raise(); });
}

void GirlView::Initialize(Sprite avatarSprite, std::string girlName, int price) {
    avatar->SetSprite(std::move(avatarSprite));
    nameLabel->SetText(std::move(girlName));
    priceLabel->SetText(FormatText(priceTextTemplate, ui::PriceText(price, priceFreeTextKey)));
}

void GirlView::SetSelected(bool selected) {
    checkMark->SetActive(selected);
    cancelView->SetActive(selected);
}

void GirlView::SetDisabled(bool disabled) {
    selectButton->SetInteractable(!disabled);
    // The picture to recolour sits on the button's own node, so that node must carry an Image.
    auto& face = selectButton->GetNode().Require<Image>();
    face.SetMaterial(disabled ? disabledMaterial : normalMaterial);
}

void BetGirlsSelectionWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("girlTemplate", girlTemplate).Add("listHolder", listHolder);
    fields.Add("girlAvatarAtlas", girlAvatarAtlas);
    fields.Add("selectionCounterLabel", selectionCounterLabel);
    fields.Add("selectionCounterTextKey", selectionCounterTextKey);
    fields.Add("totalCostLabel", totalCostLabel).Add("totalCostTextKey", totalCostTextKey);
    fields.Add("noGirlsLabel", noGirlsLabel);
}

void BetGirlsSelectionWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    args.Read(0, _callback);
    args.Read(1, _selectedGirls);
    for (const config::Girl& girl : _betsManager->GetGirls()) {
        const bool met = girl.locationId <= _locationController->MaxLocationId();
        if (met && !_betsManager->CheckGirlActive(girl.id)) AddRow(girl);
    }
    noGirlsLabel->SetActive(_girlViews.empty());
    ShowSelection();
}

void BetGirlsSelectionWindow::AddRow(const config::Girl& girl) {
    auto& row = Instantiate<GirlView>(girlTemplate, *listHolder);
    row.GetNode().SetName(fmt::format("girl{}", girl.id));
    _girlViews.emplace_back(row);
    row.Initialize(girlAvatarAtlas.GetSprite(girl.avatar), Localization::Localize(girl.name),
                   girl.price);
    const int index = _locationController->GetGirlIndex(girl.locationId, girl.id);
    // Levels count from one: no completed steps shows level 1, four show level 5.
    row.SetLevel(_locationController->CountTotalCompletedSteps(girl.locationId, index) + 1);
    if (IndexOf(_selectedGirls, girl.id) >= 0) {
        row.SetSelected(true);
        _totalCost += girl.price;
    }
    // The handler keeps references to the girl and the row, not copies, so both must outlive the
    // subscription.
    row.OnButtonClickedEvent.Subscribe(this, [this, &girl, &row] { ToggleGirl(girl, row); });
}

void BetGirlsSelectionWindow::ToggleGirl(const config::Girl& girl, GirlView& row) {
    if (row.Selected()) {
        std::erase(_selectedGirls, girl.id);
        _totalCost -= girl.price;
    } else {
        _selectedGirls.push_back(girl.id);
        _totalCost += girl.price;
    }
    // Comes after the branch above, which needs the old state to tell adding from removing.
    row.SetSelected(!row.Selected());
    ShowSelection();
}

void BetGirlsSelectionWindow::ShowSelection() {
    const bool full = std::ssize(_selectedGirls) >= MaxGirls;
    // With a limit of two, the second pick disables the unmarked rows. Marked rows stay clickable,
    // or the player could not free a place.
    for (const Ref<GirlView>& row : _girlViews) row->SetDisabled(full && !row->Selected());
    selectionCounterLabel->SetTerm(selectionCounterTextKey.key, _selectedGirls.size(), MaxGirls);
    totalCostLabel->SetTerm(totalCostTextKey.key, ToCurrencyString(_totalCost));
}

void BetGirlsSelectionWindow::OnClose() {
    _callback(_selectedGirls);
    UIWindow::OnClose();
}

}
