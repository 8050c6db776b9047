// Answers whether the internet is reachable, and can tell the player when it is not.
#pragma once

#include "core/registry/managers_holder.h"

namespace quorral::inline core {

class WindowsManager;

class ConnectionManager : public Manager {
public:
    bool CheckConnection(bool showNotification);

private:
    ManagerReference<WindowsManager> _windowsManager;
};

}
