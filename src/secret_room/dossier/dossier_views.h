// The parts of the dossier: a coach's tab, her page, and one photo.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorral::secret_room::dossier {

class DossierTabView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    bool Active() const { return toggle->IsOn(); }
    void SetAvatar(Sprite sprite) { avatar->SetSprite(std::move(sprite)); }
    void SetBackground(Sprite sprite) { background->SetSprite(std::move(sprite)); }
    void SetNameLabelMaterial(std::string style) { _nameLabelStyleTemplate = std::move(style); }
    void SetNameLabel(const std::string& text);
    void SetToggleGroup(Ref<ToggleGroup> group) { toggle->SetGroup(group); }
    /// Switches the toggle, not the node.
    void SetActive(bool active, bool notify);
    /// Slides the tab up out of the folder, or back.
    void Move(bool active);

    Event<bool> TabSelectedEvent;

private:
    void OnCreated() override;

    /// Its node is what slides, so that a layout can place the tab itself.
    Ref<Toggle> toggle;
    Ref<Image> avatar;
    Ref<Image> background;
    Ref<Label> nameLabel;
    float moveDuration = 0.3f;
    float startMoveValue = 0;
    float endMoveValue = 0;

    Tween _sequence;
    std::string _nameLabelStyleTemplate = "{0}";
};

class DossierPhotoView : public Component {
public:
    enum class PhotoState {
        /// The next level's: blurred, and for sale.
        Locked,
        Unlocked,
        /// Blurred, and more than one level away.
        Unavailable,
    };

    static PhotoState StateAt(int coachLevel, int unlockLevel);

    void Describe(Fields& fields) override;
    void Initialize(PhotoState photoState, Sprite sprite, Sprite blurredTexture, bool animated);
    void SetPrice(int price);

    Event<> UnlockPhotoEvent;
    Event<> PhotoSelectedEvent;

private:
    void OnCreated() override;

    Ref<Image> image;
    Ref<Image> blurredImage;
    Ref<Node> lockContent;
    Ref<Node> unavailableContent;
    Ref<Label> priceLabel;
    std::string priceTextTemplate = "<sprite=0>{0}";
    Term freeTextKey;
    Ref<Button> unlockButton;
    Ref<Button> photoButton;
    float fadeInValue = 1;
};

/// A coach's profile and her photos, one at a time. A template may leave out any of its labels.
class DossierCoachView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetNameLabel(const std::string& value) { _name.Show(value); }
    void SetAgeLabel(const std::string& value) { _age.Show(value); }
    void SetWeightLabel(const std::string& value) { _weight.Show(value); }
    void SetHeightLabel(const std::string& value) { _height.Show(value); }
    void SetSizeLabel(const std::string& value) { _size.Show(value); }
    void SetHobbyLabel(const std::string& value) { _hobby.Show(value); }
    void SetAvatar(Sprite sprite) { avatar->SetSprite(std::move(sprite)); }
    void SetLevelLabel(int level);

    /// Keeps the position, so that a refilled page shows the same photo.
    void ClearPhotosList();
    void AddPhoto(DossierPhotoView::PhotoState photoState, Sprite sprite, Sprite blurredSprite,
                  const std::string& factText, int price);
    void UpdatePhotosCounter();

    Event<> UpgradeClickedEvent;
    /// With the photo's index.
    Event<int> PhotoClickedEvent;

private:
    /// A caption and a value in one label.
    struct ProfileLine {
        Ref<Label> label;
        Term titleKey;
        std::string titleTemplate = "{0} ";

        void Describe(Fields& fields, const char* labelField, const char* keyField,
                      const char* templateField);
        void Show(const std::string& value) const;
    };

    void OnCreated() override;
    void Turn(int step);
    void ShowCurrentPhoto(bool visible);

    ProfileLine _name, _age, _weight, _height, _size, _hobby;
    Ref<Label> levelLabel;
    Ref<Image> avatar;
    Template photoViewTemplate;
    Ref<Node> photosHolder;
    Ref<Button> nextButton;
    Ref<Button> previousButton;
    Ref<Label> factTitleLabel;
    Term factTitleKey;
    Template factLabelTemplate;
    Ref<Node> factsHolder;
    Term lockedFactTextKey;

    std::vector<Ref<DossierPhotoView>> _photos;
    std::vector<Ref<Label>> _facts;
    int _currentPhotoIndex = 0;
};

}
