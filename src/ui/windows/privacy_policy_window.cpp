/*
 * Wires two buttons when the window opens: one asks the device to quit, the other saves the
 * player's consent, closes the window and runs the action passed in.
 */
#include "ui/windows/privacy_policy_window.h"

#include "core/save/stored_flags.h"
#include "engine/host/host.h"

namespace quorral::ui {

void PrivacyPolicyWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("closeButton", closeButton).Add("acceptButton", acceptButton);
}

void PrivacyPolicyWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    closeButton->ClickedEvent.Subscribe(this, [] { GetHost().device.RequestQuit(); });
    acceptButton->ClickedEvent.Subscribe(this, &PrivacyPolicyWindow::Accept);
    args.Read(0, _onClose);
}

void PrivacyPolicyWindow::Accept() {
    // Stored first, so that the action already finds the flag set.
    StoreFlag(PrivacyPolicyKeyAcceptedKey, true);
    Close();
    _onClose();
}

}
