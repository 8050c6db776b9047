#include "core/network/connection_manager.h"

#include "core/windows/windows_manager.h"
#include "engine/host/host.h"

namespace quorral::inline core {

bool ConnectionManager::CheckConnection(bool showNotification) {
    const bool reachable = GetHost().device.IsInternetReachable();
    if (!reachable && showNotification) _windowsManager->Open("NoConnectionWindow");
    return reachable;
}

}
