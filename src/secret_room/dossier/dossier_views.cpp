/*
 * Shows a coach's dossier: the tab that selects her, her profile lines, and her photos with a fact
 * for each. The owner fills the coach view through AddPhoto, which creates a photo and its fact at
 * the same index; only the pair at the current index is active, and Turn moves from one to
 * another. Clicks travel outwards as events, from the photo view through the coach view to the
 * owner, and nothing here buys a level or changes one.
 */
#include "secret_room/dossier/dossier_views.h"

#include "ui/widgets/paging.h"
#include "ui/widgets/texts.h"

namespace quorral::secret_room::dossier {

void DossierTabView::Describe(Fields& fields) {
    fields.Add("toggle", toggle).Add("avatar", avatar).Add("background", background);
    fields.Add("nameLabel", nameLabel).Add("moveDuration", moveDuration);
    fields.Add("startMoveValue", startMoveValue).Add("endMoveValue", endMoveValue);
}

void DossierTabView::OnCreated() {
    toggle->ValueChangedEvent.Subscribe(this, [this](bool on) {
        Move(on);
        TabSelectedEvent.Raise(on);
    });
}

void DossierTabView::SetNameLabel(const std::string& text) {
    // The text is formatted once, so the style template has to be in place before the name is set.
    nameLabel->SetText(FormatText(_nameLabelStyleTemplate, text));
}

void DossierTabView::SetActive(bool active, bool notify) {
    // With notify, the change passes through the handler in OnCreated, which moves the tab and
    // raises TabSelectedEvent. Without it the toggle changes silently and the tab is not moved.
    notify ? toggle->SetOn(active) : toggle->SetOnWithoutNotify(active);
}

void DossierTabView::Move(bool active) {
    // A quick second change would otherwise leave two movements pulling at the same toggle.
    _sequence.Kill();
    _sequence = MoveY(toggle, active ? endMoveValue : startMoveValue, moveDuration);
}

// Only the photo of the very next level can be unlocked. For a coach at level 3, photos for level
// 3 and below are Unlocked, one for level 4 is Locked, and those from level 5 on are Unavailable.
DossierPhotoView::PhotoState DossierPhotoView::StateAt(int coachLevel, int unlockLevel) {
    if (coachLevel >= unlockLevel) return PhotoState::Unlocked;
    return coachLevel + 1 == unlockLevel ? PhotoState::Locked : PhotoState::Unavailable;
}

void DossierPhotoView::Describe(Fields& fields) {
    fields.Add("image", image).Add("blurredImage", blurredImage).Add("lockContent", lockContent);
    fields.Add("unavailableContent", unavailableContent).Add("priceLabel", priceLabel);
    fields.Add("priceTextTemplate", priceTextTemplate).Add("freeTextKey", freeTextKey);
    fields.Add("unlockButton", unlockButton).Add("photoButton", photoButton);
    fields.Add("fadeInValue", fadeInValue);
}

void DossierPhotoView::OnCreated() {
    unlockButton->ClickedEvent.Subscribe(this, [this] { UnlockPhotoEvent.Raise(); });
    photoButton->ClickedEvent.Subscribe(this, [this] { PhotoSelectedEvent.Raise(); });
}

void DossierPhotoView::Initialize(PhotoState photoState, Sprite sprite, Sprite blurredTexture,
                                  bool /*animated*/) {
    image->SetSprite(std::move(sprite));
    blurredImage->SetSprite(std::move(blurredTexture));
    blurredImage->SetAlpha(fadeInValue);
    // All three parts are set for every state, so the view can be initialised again. An unlocked
    // photo shows none of them, and the others show the blurred picture with exactly one of the
    // two overlays.
    blurredImage->SetActive(photoState != PhotoState::Unlocked);
    lockContent->SetActive(photoState == PhotoState::Locked);
    unavailableContent->SetActive(photoState == PhotoState::Unavailable);
}

void DossierPhotoView::SetPrice(int price) {
    // A coin beside the word would read as a price.
    priceLabel->SetText(price == 0 ? freeTextKey.Localize()
                                   : FormatText(priceTextTemplate, ToCurrencyString(price)));
}

void DossierCoachView::ProfileLine::Describe(Fields& fields, const char* labelField,
                                             const char* keyField, const char* templateField) {
    // A template may leave out the label, in which case Show does nothing.
    fields.Optional(labelField, label).Add(keyField, titleKey).Add(templateField, titleTemplate);
}

void DossierCoachView::ProfileLine::Show(const std::string& value) const {
    // Only the title goes through the template; the value is appended unchanged. With the template
    // "{0}: ", the title "Age" and the value "25" give "Age: 25".
    if (label) label->SetText(FormatText(titleTemplate, titleKey.Localize()) + value);
}

void DossierCoachView::Describe(Fields& fields) {
    _name.Describe(fields, "nameLabel", "nameTitleKey", "nameTitleTemplate");
    _age.Describe(fields, "ageLabel", "ageTitleKey", "ageTitleTemplate");
    _weight.Describe(fields, "weightLabel", "weightTitleKey", "weightTitleTemplate");
    _height.Describe(fields, "heightLabel", "heightTitleKey", "heightTitleTemplate");
    _size.Describe(fields, "sizeLabel", "sizeTitleKey", "sizeTitleTemplate");
    _hobby.Describe(fields, "hobbyLabel", "hobbyTitleKey", "hobbyTitleTemplate");
    fields.Optional("levelLabel", levelLabel).Add("avatar", avatar);
    fields.Add("photoViewTemplate", photoViewTemplate).Add("photosHolder", photosHolder);
    fields.Add("nextButton", nextButton).Add("previousButton", previousButton);
    fields.Optional("factTitleLabel", factTitleLabel).Add("factTitleKey", factTitleKey);
    fields.Add("factLabelTemplate", factLabelTemplate).Add("factsHolder", factsHolder);
    fields.Add("lockedFactTextKey", lockedFactTextKey);
}

void DossierCoachView::OnCreated() {
    nextButton->ClickedEvent.Subscribe(this, [this] { Turn(1); });
    previousButton->ClickedEvent.Subscribe(this, [this] { Turn(-1); });
}

void DossierCoachView::SetLevelLabel(int level) {
    if (levelLabel) levelLabel->SetText(std::to_string(level));
}

void DossierCoachView::ClearPhotosList() {
    // The lists are emptied before their nodes are destroyed, so they hold no view that is on its
    // way out. The current index is left alone, so a refill returns to the same photo.
    for (const auto& photo : std::exchange(_photos, {})) photo->GetNode().Destroy();
    for (const auto& fact : std::exchange(_facts, {})) fact->GetNode().Destroy();
}

void DossierCoachView::AddPhoto(DossierPhotoView::PhotoState photoState, Sprite sprite,
                                Sprite blurredSprite, const std::string& factText, int price) {
    // Taken before the photo is appended, so it is the photo's own position. The click handler
    // keeps a copy, which stays right because photos are only added at the end or cleared all
    // together.
    const int index = static_cast<int>(_photos.size());
    auto& photo = Instantiate<DossierPhotoView>(photoViewTemplate, *photosHolder);
    photo.Initialize(photoState, std::move(sprite), std::move(blurredSprite), false);
    photo.SetPrice(price);
    // Carries no index, because what is bought is the coach's next level and not a particular
    // photo.
    photo.UnlockPhotoEvent.Subscribe(this, [this] { UpgradeClickedEvent.Raise(); });
    photo.PhotoSelectedEvent.Subscribe(this, [=, this] { PhotoClickedEvent.Raise(index); });
    photo.SetActive(index == _currentPhotoIndex);
    _photos.emplace_back(photo);

    auto& fact = Instantiate<Label>(factLabelTemplate, *factsHolder);
    // A locked photo, one level away, already shows its fact; only those further off keep it
    // secret.
    const bool secret = photoState == DossierPhotoView::PhotoState::Unavailable;
    fact.SetText(secret ? lockedFactTextKey.Localize() : factText);
    fact.SetActive(index == _currentPhotoIndex);
    _facts.emplace_back(fact);
    // The total grows with each photo: after three of them, the first page counts as 1 of 3.
    UpdatePhotosCounter();
}

void DossierCoachView::UpdatePhotosCounter() {
    if (!factTitleLabel) return;
    factTitleLabel->SetTerm(factTitleKey.key, _currentPhotoIndex + 1, _photos.size());
}

void DossierCoachView::Turn(int step) {
    const int count = static_cast<int>(_photos.size());
    // Without photos there is no page to turn to, and the lookups below would throw.
    if (count == 0) return;
    // The old pair must be hidden while the index still points to it.
    ShowCurrentPhoto(false);
    _currentPhotoIndex = ui::TurnPage(_currentPhotoIndex, step, count);
    ShowCurrentPhoto(true);
    UpdatePhotosCounter();
}

void DossierCoachView::ShowCurrentPhoto(bool visible) {
    // Photos and facts are added and cleared together, so one index serves both lists.
    _photos.at(_currentPhotoIndex)->SetActive(visible);
    _facts.at(_currentPhotoIndex)->SetActive(visible);
}

}
