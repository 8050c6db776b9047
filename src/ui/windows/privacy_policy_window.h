// Shown at start-up until the player accepts the privacy policy; refusing quits the game.
#pragma once

#include "core/windows/window.h"
#include "engine/ui/button.h"

namespace quorral::ui {

/// Arguments: [Action run on accepting].
class PrivacyPolicyWindow : public UIWindow {
public:
    static constexpr auto PrivacyPolicyKeyAcceptedKey = "PrivacyPolicyAccepted";

    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    void Accept();

    Ref<Button> closeButton;
    Ref<Button> acceptButton;
    Action _onClose;
};

}
