// The whole game without a display, on virtual time, played through real pointer events.
#pragma once

#include <map>
#include <stdexcept>

#include "core/save/saved_object.h"
#include "core/wallet/wallet.h"
#include "core/windows/window_args.h"
#include "engine/base/log.h"
#include "platform/headless/headless_host.h"

namespace quorral::drive {

/// What was asked cannot be done, or what was expected is not so.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    platform::HeadlessOptions device;
    LaunchSettings settings;
    bool offline = false;
    /// Is also given every line of the game's log.
    LogSink log;
};

/// A control that a finger would reach.
struct Target {
    /// The node's path. The second of the same path ends in "#2", and so on.
    std::string name;
    Vec2 pixel;
    std::string text;
};

struct GameState {
    /// By currency name; empty until the wallet exists.
    std::map<std::string, BigInt> wallet;
    std::map<std::string, BigInt> eventWallet;
    std::optional<int> location;
    std::optional<int> maxLocation;
    /// Each tutorial's current step; none once it is completed.
    std::map<std::string, std::optional<std::string>> tutorials;
};

/// Positions are window pixels from the top left. One driver runs at a time. When the game quits
/// by itself it shows nothing, and playing on throws until the next `Relaunch`.
class Driver {
public:
    static constexpr double DefaultTimeout = 30;

    /// Launches the game and runs no frame.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// The clock, the network, the ads, and the sounds, links, analytics and reminders.
    platform::HeadlessHost& Device() { return _host; }
    void Relaunch();
    void Quit() { _host.Quit(); }
    /// Ends the game as a kill would: the save and the settings stay as they were last written.
    void Kill();
    /// The device restarts: the game, when it runs, quits in good order first, and the boot clock
    /// begins again from zero. No time passes. `Relaunch` starts the game again.
    void Reboot();
    bool IsRunning() const { return _host.IsRunning(); }

    void Wait(double seconds);
    void RunFrames(int count);
    /// Runs until the condition holds; false when the time ran out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                                 double timeout = DefaultTimeout);

    std::vector<std::string> SceneNames() const;
    /// Bottom first.
    std::vector<std::string> Windows() const;
    std::vector<std::string> Texts() const;
    /// The visible texts that are too large for their boxes.
    std::vector<std::string> OverflowingTexts() const;
    std::vector<Target> Targets() const;
    /// The paths of the hints that point now, in the order in which they were wanted.
    std::vector<std::string> Hints() const;
    /// The hands of those hints that lie partly off the screen or over a text, with what is wrong.
    std::vector<std::string> StrayHands() const;
    /// By its name or an end of that, or as "text=Accept". Throws when several match.
    std::optional<Target> FindTarget(std::string_view name) const;
    bool HasWindow(std::string_view name) const;
    /// Whether a visible label holds this text.
    bool HasText(std::string_view part) const;
    bool HasTarget(std::string_view name) const;
    /// By its path or an end of it.
    bool HasHint(std::string_view name) const;

    /// Each part of a gesture runs one frame.
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release();
    void Tap(Vec2 pixel) { Hold(pixel, 0); }
    /// Throws when no finger could reach it.
    void Tap(std::string_view name) { Hold(name, 0); }
    bool TapIfReachable(std::string_view name);
    void Hold(Vec2 pixel, double seconds);
    void Hold(std::string_view name, double seconds);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Type(std::string_view text);

    GameState State() const;
    /// What a save would hold now, in file order.
    std::vector<SavedObject> Saved() const;
    /// Every error logged so far.
    const std::vector<std::string>& Errors() const { return _errors; }

    /// Throws for a bad formula, and logs nothing.
    void SetCurrency(CurrencyType currency, std::string_view formula);
    /// Returns once it is open.
    void OpenWindow(const std::string& name, WindowArgs args = {});
    /// Marks all tutorials completed and the privacy policy accepted, then relaunches and
    /// dismisses the greetings.
    void SkipIntroduction();
    /// Waits for the main screen and closes the windows that open with it, taking nothing.
    void DismissGreetings();
    /// Writes a PNG.
    void Screenshot(const std::string& path);

    /// Throws when the game has quit.
    void RequireRunning() const;

    Event<> FrameEndedEvent;

private:
    std::vector<Target> Matching(std::string_view name) const;

    platform::HeadlessHost _host;
    LogSink _log;
    Vec2 _finger;
    std::vector<std::string> _errors;
};

}
