/*
 * Answers the engine's questions about the device from Linux and SDL. SystemClock keeps two kinds
 * of time apart: LocalNow follows the computer's date and time zone, while SinceBoot counts on
 * regardless of how they are set. DesktopDevice gathers its description once, when it is built,
 * and keeps the installation's id in the data folder; the network is looked at anew on each call.
 * What the system refuses to tell is mostly replaced by a fallback.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <random>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace quorral::platform {
namespace {

constexpr std::string_view IdFile = "device-id";
constexpr int NanosecondsPerTick = 100;

// For 1.5 seconds: one second's ticks plus 500,000,000 / 100 = 5,000,000. What is left below 100
// ns is dropped.
TimeSpan TicksOf(const std::timespec& time) {
    return TimeSpan::FromTicks(time.tv_sec * TimeSpan::TicksPerSecond +
                               time.tv_nsec / NanosecondsPerTick);
}

// Asks for a given moment because the offset changes with daylight saving time. tm_gmtoff counts
// seconds east of UTC: 7200 for two hours ahead.
TimeSpan UtcOffsetAt(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return TimeSpan::FromSeconds(local.tm_gmtoff);
}

/// Made up once for each data folder: the machine's own id is nobody else's business.
std::string InstallationId(DataFolder& data) {
    std::random_device chance;
    // Four 32-bit numbers of eight hex digits each, 32 characters in all.
    std::string id =
        fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    try {
        // A stored id wins over the new one. If reading or writing throws, the new id serves for
        // this run alone.
        if (const auto stored = data.Read(IdFile)) return *stored;
        data.Write(IdFile, id);
    } catch (const std::exception& error) {
        LogWarning("[Device] {}", error.what());
    }
    return id;
}

std::string UserLanguage() {
    // In the order in which the system itself ranks them; an empty one counts as unset.
    // "de_DE.UTF-8" gives "de".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && locale[0]) return ToLower(std::string_view(locale).substr(0, 2));
    }
    return {};
}

bool IsConnected(const ifaddrs& interface) {
    constexpr unsigned Working = IFF_UP | IFF_RUNNING;
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    // The mask includes the loopback bit but the expected value does not, so an interface must be
    // up and running and must not be loopback.
    return (family == AF_INET || family == AF_INET6) &&
           (interface.ifa_flags & (Working | IFF_LOOPBACK)) == Working;
}

}

DateTime SystemClock::LocalNow() const {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    const auto ticks = now.tv_sec * TimeSpan::TicksPerSecond + now.tv_nsec / NanosecondsPerTick;
    // The offset is taken for the same second as the time, so the two agree even around a clock
    // change.
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(ticks) + UtcOffsetAt(now.tv_sec);
}

TimeSpan SystemClock::UtcOffset() const {
    return UtcOffsetAt(std::time(nullptr));
}

SystemClock::SystemClock(ClockReader read) : _read(read) {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    // Linux makes up a new id at each boot. If the file cannot be read, the string stays empty.
    std::getline(file, _bootId);
}

TimeSpan SystemClock::SinceBoot() const {
    std::timespec now{};
    // After one failure the boot clock is not asked again, so later answers do not jump between
    // two clocks.
    if (!_bootClockFailed && _read(CLOCK_BOOTTIME, &now) == 0) return TicksOf(now);
    // exchange lets just one thread log the warning, even if several fail at once.
    if (!_bootClockFailed.exchange(true)) {
        LogWarning("[Device] The boot clock cannot be read; the monotonic clock stands in");
    }
    if (_read(CLOCK_MONOTONIC, &now) == 0) return TicksOf(now);
    const auto running = std::chrono::steady_clock::now().time_since_epoch();
    return TimeSpan::FromTicks(
        std::chrono::duration_cast<std::chrono::nanoseconds>(running).count() / NanosecondsPerTick);
}

DesktopDevice::DesktopDevice(DataFolder& data, Mailbox& mailbox, Presence& presence)
    : _mailbox(mailbox), _presence(presence) {
    utsname system{};
    uname(&system);
    _info = {fmt::format("Desktop ({})", system.machine),
             fmt::format("{} {}", system.sysname, system.release), InstallationId(data),
             UserLanguage()};
}

bool DesktopDevice::IsInternetReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    const ifaddrs* interface = interfaces;
    while (interface && !IsConnected(*interface)) interface = interface->ifa_next;
    // Noted before the list is freed, since `interface` points into it.
    const bool found = interface != nullptr;
    freeifaddrs(interfaces);
    return found;
}

void DesktopDevice::OpenUrl(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") &&
        !url.starts_with("mailto:")) {
        LogWarning("[Device] Not a web or mail link: '{}'", url);
    } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        LogWarning("[Device] Cannot open a link: {}", SDL_GetError());
    }
    // Also after a failure: the game may be waiting for the player to come back.
    LeaveBriefly(_mailbox, _presence);
}

void DesktopDevice::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates fall back to 60; the frame loop divides by this number.
    _frameRate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
}

void DesktopDevice::SetScreenSleepAllowed(bool allowed) {
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}
