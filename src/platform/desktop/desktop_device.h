// The computer in the role of the device.
#pragma once

#include "engine/host/device.h"
#include "engine/host/files.h"
#include "platform/stand_ins/presence.h"

namespace quorral::platform {

class SystemClock : public DeviceClock {
public:
    DateTime LocalNow() const override;
    TimeSpan UtcOffset() const override;
    TimeSpan SinceBoot() const override;
};

class DesktopDevice : public Device {
public:
    DesktopDevice(DataFolder& data, Mailbox& mailbox, Presence& presence);

    DeviceInfo Info() const override { return _info; }
    bool IsInternetReachable() const override;
    /// Opens web and mail links only: the desktop would run whatever else it is handed.
    void OpenUrl(std::string_view url) override;
    void RequestQuit() override { _quitRequested = true; }
    void SetTargetFrameRate(int framesPerSecond) override;
    void SetScreenSleepAllowed(bool allowed) override;
    /// Only the first finger is ever followed.
    void SetMultiTouchEnabled(bool) override {}

    bool IsQuitRequested() const { return _quitRequested; }
    int TargetFrameRate() const { return _frameRate; }

private:
    static constexpr int DefaultFrameRate = 60;

    Mailbox& _mailbox;
    Presence& _presence;
    DeviceInfo _info;
    int _frameRate = DefaultFrameRate;
    bool _quitRequested = false;
};

}
