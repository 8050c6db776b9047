/*
 * Asks for reachability anew on each call and, if the caller wants it, opens a window when there
 * is none.
 */
#include "core/network/connection_manager.h"

#include "core/network/reachability.h"
#include "core/windows/windows_manager.h"

namespace quorral::inline core {

bool ConnectionManager::CheckConnection(bool showNotification) {
    const bool reachable = IsInternetReachable();
    if (!reachable && showNotification) _windowsManager->Open("NoConnectionWindow");
    return reachable;
}

}
