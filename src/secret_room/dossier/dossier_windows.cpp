/*
 * Builds a tab and a page for each coach in the configuration, and runs a second window that shows
 * one photo at a time. Tabs and pages sit in two lists in the same order, and the active toggle
 * decides which page is visible. Both windows buy through TryBuyLevel and then redraw from the
 * coach's state. The photo window reports back through its close action, which refills the page it
 * was opened from.
 */
#include "secret_room/dossier/dossier_windows.h"

#include "core/windows/windows_manager.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "secret_room/purchases.h"
#include "ui/widgets/paging.h"

namespace quorral::secret_room::dossier {
namespace {

// Looks the coach up by id on each call, so callers see her present level, and returns a reference
// so that a purchase changes the manager's own object.
CoachManager& CoachOf(const config::CoachInfo& info) {
    const auto& bonusManager = ManagersHolder::GetManager<CoachesBonusManager>();
    return bonusManager.GetCoach(bonusManager.GetCoachIndex(info.id));
}

}

void DossierWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("tabTemplate", tabTemplate).Add("tabsHolder", tabsHolder);
    fields.Add("toggleGroup", toggleGroup).Add("dossierCoachView", dossierCoachView);
    fields.Add("coachesViewHolder", coachesViewHolder).Add("avatarsAtlas", avatarsAtlas);
    fields.Add("photosAtlas", photosAtlas).Add("photosBlurredAtlas", photosBlurredAtlas);
}

void DossierWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    args.Get<Action>(0).value_or(Action())();
    args.Read(1, _onWindowClosed);

    // Kept as a member because the page handlers hold references to its coaches; replacing or
    // resizing that list would leave them dangling.
    _dossier = _configManager->GetConfig<config::Dossier>(config::Dossier::Key);
    for (const config::CoachInfo& info : _dossier.coaches) {
        AddTab(info);
        AddPage(info);
    }
    // Comes after the loop because ShowSelectedPage needs a page for every tab. Without a third
    // argument the first tab is chosen; an index outside the list, or an empty list, makes at()
    // throw.
    _tabs.at(args.Get<int>(2).value_or(0))->SetActive(true, true);
    ShowSelectedPage();
}

void DossierWindow::OnClose() {
    _onWindowClosed();
    UIWindow::OnClose();
}

void DossierWindow::AddTab(const config::CoachInfo& info) {
    auto& tab = Instantiate<DossierTabView>(tabTemplate, *tabsHolder);
    tab.GetNode().SetName(fmt::format("tab{}", info.id));
    tab.SetAvatar(avatarsAtlas.GetSprite(info.avatar));
    tab.SetBackground(avatarsAtlas.GetSprite(info.background));
    tab.SetNameLabelMaterial(info.textStyle);
    tab.SetNameLabel(Localization::Localize(info.position));
    tab.SetToggleGroup(toggleGroup);
    tab.TabSelectedEvent.Subscribe(this, &DossierWindow::ShowSelectedPage);
    _tabs.emplace_back(tab);
}

void DossierWindow::AddPage(const config::CoachInfo& info) {
    auto& page = Instantiate<DossierCoachView>(dossierCoachView, *coachesViewHolder);
    page.SetNameLabel(Localization::Localize(info.name));
    page.SetAvatar(avatarsAtlas.GetSprite(info.avatar));
    page.SetAgeLabel(Localization::Localize(info.age));
    page.SetHeightLabel(Localization::Localize(info.height));
    page.SetSizeLabel(Localization::Localize(info.size));
    page.SetHobbyLabel(Localization::Localize(info.hobby));
    page.SetWeightLabel(Localization::Localize(info.weight));
    FillPhotos(info, page);

    page.UpgradeClickedEvent.Subscribe(this, [this, &info, &page] { BuyLevel(info, page); });
    // Handed to the photo window as its close action, so a level bought there shows on this page
    // once that window closes.
    const Action refill{this, [this, &info, &page] { FillPhotos(info, page); }};
    page.PhotoClickedEvent.Subscribe(this, [this, &info, refill](int index) {
        _windowsManager->Open("DossierPhotoViewWindow", {info, index, refill});
    });
    _coaches.emplace_back(page);
}

// Rebuilds the whole list, so it serves both the first fill and a refresh. Each photo gets the
// price of the coach's current level, not one of its own: if that is 50, they are all given 50.
void DossierWindow::FillPhotos(const config::CoachInfo& info, DossierCoachView& page) {
    const CoachManager& coach = CoachOf(info);
    page.SetLevelLabel(coach.Level());
    page.ClearPhotosList();
    for (const config::DossierPhoto& photo : info.photos) {
        page.AddPhoto(DossierPhotoView::StateAt(coach.Level(), photo.unlockLevel),
                      photosAtlas.GetSprite(photo.sprite),
                      photosBlurredAtlas.GetSprite(photo.sprite),
                      Localization::Localize(photo.description), coach.GetCurrentLevel().price);
    }
}

void DossierWindow::BuyLevel(const config::CoachInfo& info, DossierCoachView& page) {
    CoachManager& coach = CoachOf(info);
    if (!TryBuyLevel(coach, "dossier_coach_levelup")) return;
    // Reached only after a successful purchase, so the level reported is the new one.
    _analytics->SendCustomEvent("sr_dossier_upgrade_coach",
                                {{"girlId", coach.Id()}, {"level", coach.Level()}});
    FillPhotos(info, page);
}

// Sets each page, not just the chosen one, so that the page of the tab just left is hidden.
void DossierWindow::ShowSelectedPage() {
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        _coaches[index]->SetActive(_tabs[index]->Active());
    }
}

void DossierPhotoViewWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("counter", counter).Add("counterTemplate", counterTemplate);
    fields.Add("nextButton", nextButton).Add("previousButton", previousButton);
    fields.Add("photoView", photoView).Add("photosAtlas", photosAtlas);
    fields.Add("blurredPhotosAtlas", blurredPhotosAtlas).Add("descriptionLabel", descriptionLabel);
    fields.Add("lockedDescriptionKey", lockedDescriptionKey);
}

void DossierPhotoViewWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    // Leaves before a handler is attached or a photo drawn, since ShowPhoto needs a coach and an
    // index into her photos.
    if (!args.Read(0, _coachInfo) || !args.Read(1, _activePhoto)) return;
    args.Read(2, _onClose);

    nextButton->ClickedEvent.Subscribe(this, [this] { Turn(1); });
    previousButton->ClickedEvent.Subscribe(this, [this] { Turn(-1); });
    nextButton->SetActive(PhotosCount() > 1);
    previousButton->SetActive(PhotosCount() > 1);
    photoView->UnlockPhotoEvent.Subscribe(this, &DossierPhotoViewWindow::BuyLevel);
    ShowPhoto();
}

void DossierPhotoViewWindow::OnClose() {
    _onClose();
    UIWindow::OnClose();
}

void DossierPhotoViewWindow::Turn(int step) {
    _activePhoto = ui::TurnPage(_activePhoto, step, PhotosCount());
    ShowPhoto();
}

void DossierPhotoViewWindow::ShowPhoto() {
    const config::DossierPhoto& photo = _coachInfo.photos.at(_activePhoto);
    const CoachManager& coach = CoachOf(_coachInfo);
    const auto state = DossierPhotoView::StateAt(coach.Level(), photo.unlockLevel);
    photoView->Initialize(state, photosAtlas.GetSprite(photo.sprite),
                          blurredPhotosAtlas.GetSprite(photo.sprite), true);
    photoView->SetPrice(coach.GetCurrentLevel().price);
    // A Locked photo, though blurred, still gets its own description; only an Unavailable one has
    // it replaced.
    const bool secret = state == DossierPhotoView::PhotoState::Unavailable;
    descriptionLabel->SetTerm(secret ? lockedDescriptionKey.key : photo.description);
    // The index counts from 0 and the label from 1: with the default template, the first of five
    // photos reads 1/5.
    counter->SetText(FormatText(counterTemplate, _activePhoto + 1, PhotosCount()));
}

void DossierPhotoViewWindow::BuyLevel() {
    if (TryBuyLevel(CoachOf(_coachInfo), "dossier_photo")) ShowPhoto();
}

}
