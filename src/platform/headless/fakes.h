// The parts of a device that is only imagined: each does as it is told and remembers what it saw.
#pragma once

#include <map>
#include <mutex>

#include "engine/host/host.h"
#include "platform/files/asset_folder.h"
#include "platform/stand_ins/ad_stand_in.h"

namespace quorral::platform {

/// The baked assets, with files of a test's own laid over them.
class OverlaidAssets : public AssetFolder {
public:
    void Put(std::string path, std::string bytes) { _files[std::move(path)] = std::move(bytes); }

    std::optional<std::string> Read(std::string_view path) const override;
    bool Exists(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    std::map<std::string, std::string, std::less<>> _files;
};

class MemoryFolder : public DataFolder {
public:
    std::optional<std::string> Read(std::string_view name) const override;
    bool Exists(std::string_view name) const override { return Read(name).has_value(); }
    void Write(std::string_view name, std::string_view bytes) override;
    void Rename(std::string_view from, std::string_view to) override;
    void Remove(std::string_view name) override;

    /// While set, every write fails as on a full disk.
    bool full = false;
    int writeCount = 0;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _files;
};

/// Keeps the world's time apart from the device's: time passes for both, the player sets only the
/// device's clock, and the date server answers the world's.
class VirtualClock : public DeviceClock {
public:
    DateTime LocalNow() const override { return _world + _utcOffset + _error; }
    TimeSpan UtcOffset() const override { return _utcOffset; }
    TimeSpan SinceBoot() const override { return _sinceBoot; }
    std::string BootId() const override { return "boot-" + std::to_string(_boots); }

    /// The world and the device's clock both show that local time, as on a device set right.
    void Reset(DateTime local) {
        _world = local - _utcOffset;
        _error = {};
    }
    /// Time passes, as in a frame or while the device sleeps.
    void Pass(TimeSpan span) {
        _world += span;
        _sinceBoot += span;
    }
    /// Time passes while the boot clock stands still, as on a device whose boot clock stops in its
    /// sleep.
    void PassWithBootClockStopped(TimeSpan span) { _world += span; }
    /// The player sets the device's clock; the world's time stays.
    void Set(TimeSpan change) { _error += change; }
    /// The same, to that local time.
    void SetTo(DateTime local) { _error = local - (_world + _utcOffset); }
    /// The time zone changes, or daylight saving time begins or ends: local time moves, the
    /// moment does not.
    void ShiftZone(TimeSpan change) { _utcOffset += change; }
    /// The device restarts: its boot clock begins again from zero.
    void Restart() {
        _sinceBoot = {};
        ++_boots;
    }

    /// In universal time.
    DateTime World() const { return _world; }
    /// The world's time in the device's zone.
    DateTime WorldLocal() const { return _world + _utcOffset; }
    /// How far the player has set the device's clock off the world's.
    TimeSpan Error() const { return _error; }

private:
    DateTime _world{2027, 3, 5, 13};
    TimeSpan _utcOffset;
    TimeSpan _error;
    TimeSpan _sinceBoot;
    int _boots = 1;
};

enum class NetworkState {
    /// The server answers the world's time.
    On,
    Off,
    /// The server answers a time some days behind the world's.
    Skew
};

class ScriptedNetwork : public HttpClient {
public:
    explicit ScriptedNetwork(const VirtualClock& clock) : _clock(clock) {}

    std::optional<HttpResponse> Get(const std::string& url) override;

    NetworkState state = NetworkState::On;
    /// How far the server's clock is ahead of the world's, whatever the state.
    TimeSpan serverAhead;
    /// Answers in the server's place, when set.
    std::function<std::optional<HttpResponse>()> respond;
    std::vector<std::string> requests;

private:
    const VirtualClock& _clock;
};

class FakeDevice : public Device {
public:
    FakeDevice(const ScriptedNetwork& network, Mailbox& mailbox, Presence& presence)
        : _network(network), _mailbox(mailbox), _presence(presence) {}

    DeviceInfo Info() const override { return info; }
    bool IsInternetReachable() const override {
        ++reachabilityAsks;
        return _network.state != NetworkState::Off;
    }
    void OpenUrl(std::string_view url) override;
    void RequestQuit() override { quitRequested = true; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetScreenSleepAllowed(bool allowed) override { screenSleepAllowed = allowed; }
    void SetMultiTouchEnabled(bool enabled) override { multiTouchEnabled = enabled; }

    DeviceInfo info{"Headless device", "Headless OS", "0123456789abcdef", "en"};
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    int targetFrameRate = 0;
    bool screenSleepAllowed = true;
    bool multiTouchEnabled = true;
    mutable int reachabilityAsks = 0;

private:
    const ScriptedNetwork& _network;
    Mailbox& _mailbox;
    Presence& _presence;
};

class RecordingSound : public SoundDevice {
public:
    struct Playing {
        std::string clip;
        VoiceSettings settings;
        float secondsLeft;
    };

    Voice Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Change(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override { voices.erase(voice); }
    bool HasEnded(Voice voice) const override { return !voices.contains(voice); }

    void Advance(float seconds);
    /// Whether the clip is playing and not paused.
    bool IsAudible(std::string_view clip) const;

    /// The name of every clip that was started.
    std::vector<std::string> played;
    std::map<Voice, Playing> voices;

private:
    Voice _lastVoice = 0;
};

enum class AdState {
    /// Ads load, and are watched to the end.
    Ready,
    /// Nothing loads, and nothing is ready.
    Empty,
    /// Ads load, but fail to show.
    Fail,
    /// Ads load, and are closed before the reward.
    Skip
};

/// An ad that shows opens before the next frame and closes before the one after.
class ScriptedAds : public AdStandIn {
public:
    using AdStandIn::AdStandIn;

    /// Ads that come back are loaded at once, without waiting for the game's next try.
    void SetState(AdState state);
    void Load(AdKind kind) override;

    std::vector<AdKind> loads;
    std::vector<AdKind> shown;

private:
    bool HasAds() const override { return _state != AdState::Empty; }
    void Present(AdKind kind) override;

    AdState _state = AdState::Ready;
};

class ScriptedReview : public ReviewClient {
public:
    ScriptedReview(Mailbox& mailbox, Presence& presence) : _mailbox(mailbox), _presence(presence) {}

    void RequestTicket(Callback<std::optional<ReviewTicket>> done) override;
    void Launch(ReviewTicket ticket, Callback<bool> done) override;

    bool refusesTicket = false;
    bool failsLaunch = false;
    int launchCount = 0;

private:
    Mailbox& _mailbox;
    Presence& _presence;
};

class RecordingAnalytics : public AnalyticsObserver {
public:
    struct Routed {
        std::string name;
        AnalyticsValues parameters;
    };

    void EventRouted(const std::string& name, const AnalyticsValues& parameters) override {
        routed.push_back({name, parameters});
    }

    /// Every event of the game, whichever services it went to.
    std::vector<Routed> routed;
    /// Every call to a service's client: `firebase event {"name":"a","parameters":{"id":1}}`.
    std::vector<std::string> calls;
};

}
