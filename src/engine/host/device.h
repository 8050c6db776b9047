// The device that the game runs on: its clock, its identity, its network and its switches.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace quorral::inline engine {

enum class PlatformKind { Desktop, Android, Ios };

class DeviceClock {
public:
    virtual ~DeviceClock() = default;

    virtual DateTime LocalNow() const = 0;
    /// Local time minus universal time, now.
    virtual TimeSpan UtcOffset() const = 0;
    /// The time since the device started, sleep included. Nobody sets it, so it measures how long
    /// has really passed between two readings, whatever is done to the calendar clock meanwhile.
    virtual TimeSpan SinceBoot() const = 0;
    /// Names the device's current run since it was started: another after a restart, when the
    /// boot clock begins again from zero.
    virtual std::string BootId() const = 0;
};

struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    std::string uniqueId;
    /// The two-letter code of the user's language.
    std::string language;
};

class Device {
public:
    virtual ~Device() = default;

    virtual DeviceInfo Info() const = 0;
    /// Whether any network is connected. Sends nothing.
    virtual bool IsInternetReachable() const = 0;
    /// Hands a web or mail link to another application; the game pauses and later resumes.
    virtual void OpenUrl(std::string_view url) = 0;
    /// The application ends after this frame, in good order.
    virtual void RequestQuit() = 0;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetScreenSleepAllowed(bool allowed) = 0;
    virtual void SetMultiTouchEnabled(bool enabled) = 0;
};

struct HttpResponse {
    int status = 0;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Blocks, so call it on a worker. Answers whatever the status; empty when no answer came.
    virtual std::optional<HttpResponse> Get(const std::string& url) = 0;
};

}
