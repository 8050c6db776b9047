// The coaches' dossier and its viewer for one photo. Buying a photo buys its coach's next level.
#pragma once

#include "core/analytics/analytics_manager.h"
#include "core/config/config_manager.h"
#include "core/windows/window.h"
#include "secret_room/dossier/dossier_config.h"
#include "secret_room/dossier/dossier_views.h"

namespace quorral::secret_room::dossier {

/// Arguments, each optional: [Action opened, Action closed, int tab index].
class DossierWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    void OnClose() override;

    void AddTab(const config::CoachInfo& info);
    void AddPage(const config::CoachInfo& info);
    void FillPhotos(const config::CoachInfo& info, DossierCoachView& page);
    void BuyLevel(const config::CoachInfo& info, DossierCoachView& page);
    void ShowSelectedPage();

    Template tabTemplate;
    Ref<Node> tabsHolder;
    Ref<ToggleGroup> toggleGroup;
    Template dossierCoachView;
    Ref<Node> coachesViewHolder;
    SpriteAtlas avatarsAtlas;
    SpriteAtlas photosAtlas;
    SpriteAtlas photosBlurredAtlas;

    config::Dossier _dossier;
    std::vector<Ref<DossierTabView>> _tabs;
    std::vector<Ref<DossierCoachView>> _coaches;
    Action _onWindowClosed;
    ManagerReference<ConfigManager> _configManager;
    ManagerReference<AnalyticsManager> _analytics;
};

/// Arguments: [CoachInfo, int photo index, Action closed]. Without the first two it stays empty.
class DossierPhotoViewWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    void OnClose() override;

    int PhotosCount() const { return static_cast<int>(_coachInfo.photos.size()); }
    void Turn(int step);
    void ShowPhoto();
    void BuyLevel();

    Ref<Label> counter;
    std::string counterTemplate = "{0}/{1}";
    Ref<Button> nextButton;
    Ref<Button> previousButton;
    Ref<DossierPhotoView> photoView;
    SpriteAtlas photosAtlas;
    SpriteAtlas blurredPhotosAtlas;
    Ref<Label> descriptionLabel;
    Term lockedDescriptionKey;

    config::CoachInfo _coachInfo;
    int _activePhoto = 0;
    Action _onClose;
};

}
