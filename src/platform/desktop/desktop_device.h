// The computer in the role of the device.
#pragma once

#include <atomic>
#include <ctime>

#include "engine/host/device.h"
#include "engine/host/files.h"
#include "platform/stand_ins/presence.h"

namespace quorral::platform {

class SystemClock : public DeviceClock {
public:
    /// Reads a clock of the system: zero on success.
    using ClockReader = int (*)(clockid_t, std::timespec*);

    explicit SystemClock(ClockReader read = clock_gettime);

    DateTime LocalNow() const override;
    TimeSpan UtcOffset() const override;
    /// The boot clock; where the system lacks it, the monotonic clock, which stops while the
    /// computer sleeps but which nobody sets either. The choice is made once and logged.
    TimeSpan SinceBoot() const override;
    /// Empty when the system does not say.
    std::string BootId() const override { return _bootId; }

private:
    ClockReader _read;
    std::string _bootId;
    mutable std::atomic<bool> _bootClockFailed = false;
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
