/*
 * Runs the game on a headless host and lets scripts look at it, touch it and step it forward.
 * Waits, gestures and typing all pass through RunFrames, which raises FrameEndedEvent after each
 * frame and quits the game when it has asked for that. Lists of what is on screen are empty while
 * no game runs, whereas touching a position, typing or opening a window throws. The host and its
 * stored data outlive a run, so Relaunch goes on from what the last one left.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <fstream>

#include "app/game.h"
#include "app/game_initializer.h"
#include "core/numbers/big_integer_extensions.h"
#include "core/save/save_file.h"
#include "core/tutorial/tutorial_manager.h"
#include "core/windows/windows_manager.h"
#include "drive/hands.h"
#include "engine/host/stored_settings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/input.h"
#include "rewards/calendar/calendar_button.h"
#include "ui/tutorial/hint_arbiter.h"

namespace quorral::drive {
namespace {

using platform::HeadlessHost;

/// Looking at the screen costs far more than a frame does.
constexpr int FramesBetweenLooks = 3;
constexpr double WindowOpeningTimeout = 2;

int FramesIn(double seconds) {
    constexpr double Longest = 1e7;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0 && seconds <= Longest)) throw DriverError("The time is out of range");
    // Rounds to the nearest frame, so a time shorter than half a frame gives 0.
    return static_cast<int>(std::lround(seconds * HeadlessHost::FramesPerSecond));
}

std::string NamesOf(const std::vector<Target>& targets) {
    std::vector<std::string_view> names;
    for (const Target& target : targets) names.push_back(target.name);
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

}

Driver::Driver(DriverOptions options) : _host(options.device), _log(std::move(options.log)) {
    _host.settings = options.settings;
    // Set after the caller's settings are copied in, so it holds whatever they say.
    _host.settings.deterministic = true;
    if (options.offline) _host.network.state = platform::NetworkState::Off;
    // Installed before the launch below, so that errors from starting the game are collected too.
    // The line is only a view, hence the copy into the list.
    SetLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) _errors.emplace_back(line);
        if (_log) _log(level, line);
    });
    Relaunch();
}

Driver::~Driver() {
    // Quits while the sink is still in place, so errors logged on the way out are passed on. The
    // sink holds this driver's address and must be gone before the driver is.
    Quit();
    SetLogSink({});
}

void Driver::Relaunch() {
    _host.Launch();
    RunLogged("Start", app::StartGame);
}

void Driver::Kill() {
    // Quitting in good order may write the save and the settings. The bytes are therefore read
    // first and put back afterwards, for the current and the previous file of each.
    std::map<std::string_view, std::optional<std::string>> written;
    for (const std::string_view name : std::initializer_list<std::string_view>{
             SaveFile::Name, SaveFile::PreviousName, StoredSettings::FileName,
             StoredSettings::PreviousName}) {
        written[name] = _host.data.Read(name);
    }
    Quit();
    for (const auto& [name, bytes] : written) {
        // A file that was not there before the quit is removed, or the next launch would find a
        // save that a killed game could not have written.
        bytes ? _host.data.Write(name, *bytes) : _host.data.Remove(name);
    }
}

void Driver::Reboot() {
    Quit();
    // Comes after the quit, so the running game does not see its boot clock jump back.
    _host.clock.Restart();
}

void Driver::RequireRunning() const {
    if (!IsRunning()) throw DriverError("The game has quit");
}

void Driver::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

void Driver::RunFrames(int count) {
    // Throws even for a count of 0. A game that quits during the loop only ends it early, and the
    // next call throws.
    RequireRunning();
    for (int frame = 0; frame < count && IsRunning(); ++frame) {
        _host.RunFrames(1);
        FrameEndedEvent.Raise();
        // Quits after the event, so its subscribers still find the game running on its last frame.
        if (_host.device.quitRequested) Quit();
    }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double timeout) {
    // Looks before running anything, so a condition that holds already costs no frame, even with a
    // timeout of 0. Steps are three frames long and may overrun: a timeout of 4 frames looks after
    // 0, 3 and 6. If the game quits meanwhile and the condition does not hold, the next step
    // throws instead of answering false.
    for (int framesLeft = FramesIn(timeout); !condition(); framesLeft -= FramesBetweenLooks) {
        if (framesLeft <= 0) return false;
        RunFrames(FramesBetweenLooks);
    }
    return true;
}

std::vector<std::string> Driver::SceneNames() const {
    return IsRunning() ? Scenes().LoadedNames() : std::vector<std::string>();
}

std::vector<std::string> Driver::Windows() const {
    const auto* windows = IsRunning() ? ManagersHolder::FindManager<WindowsManager>() : nullptr;
    return windows ? windows->OpenedWindowNames() : std::vector<std::string>();
}

std::vector<std::string> Driver::Texts() const {
    if (!IsRunning()) return {};
    std::vector<std::string> texts;
    for (const VisibleText& label : VisibleTexts()) texts.push_back(label.text);
    return texts;
}

std::vector<std::string> Driver::OverflowingTexts() const {
    if (!IsRunning()) return {};
    std::vector<std::string> texts;
    for (const VisibleText& label : VisibleTexts()) {
        if (label.overflows) texts.push_back(label.text);
    }
    return texts;
}

std::vector<std::string> Driver::Hints() const {
    const auto* arbiter = IsRunning() ? ManagersHolder::FindManager<ui::HintArbiter>() : nullptr;
    std::vector<std::string> paths;
    if (arbiter) {
        for (const ui::HintClaim* claim : arbiter->ShownClaims()) {
            paths.push_back(claim->GetNode().Path());
        }
    }
    return paths;
}

std::vector<std::string> Driver::StrayHands() const {
    // The qualifier is needed: a plain StrayHands would find this member and call itself without
    // end.
    return IsRunning() ? drive::StrayHands() : std::vector<std::string>();
}

bool Driver::HasHint(std::string_view name) const {
    const auto hints = Hints();
    return std::ranges::any_of(hints, [name](const std::string& path) {
        // The slash keeps the match to whole parts of the path: "buy" finds "row/buy" but not
        // "rebuy".
        return path == name || path.ends_with('/' + std::string(name));
    });
}

std::vector<Target> Driver::Targets() const {
    if (!IsRunning()) return {};
    std::vector<Target> targets;
    std::map<std::string, int> timesSeen;
    for (const TouchTarget& touch : ReachableTargets()) {
        std::string name = touch.node->Path();
        // Numbers follow the order of ReachableTargets, so "#2" can name another control once an
        // earlier one of the same path is gone.
        if (const int times = ++timesSeen[name]; times > 1) name += fmt::format("#{}", times);
        // Converts to window pixels, the unit that Press and Move take.
        targets.push_back({std::move(name), GetScreen().ToPixel(touch.position), touch.text});
    }
    return targets;
}

std::vector<Target> Driver::Matching(std::string_view name) const {
    constexpr std::string_view ByText = "text=";
    // From the closest kind of match to the loosest: "buy" is "row/buy" sooner than "rebuy".
    const std::function<bool(const Target&)> tests[] = {
        [&](const Target& target) { return target.name == name; },
        [&](const Target& target) { return target.name.ends_with('/' + std::string(name)); },
        [&](const Target& target) { return !name.empty() && target.name.ends_with(name); },
        [&](const Target& target) {
            // Compares the whole label, trimmed of its outer spaces; a part of it is not enough.
            return name.starts_with(ByText) && Trim(target.text) == name.substr(ByText.size());
        }};
    const std::vector<Target> targets = Targets();
    std::vector<Target> matches;
    // Stops at the first test that finds something, so looser matches cannot make a closer one
    // ambiguous. With "row/buy" and "row/buy#2" in reach, "buy" means the first alone, since the
    // other does not end in "/buy".
    for (const auto& test : tests) {
        std::copy_if(targets.begin(), targets.end(), std::back_inserter(matches), test);
        if (!matches.empty()) break;
    }
    return matches;
}

std::optional<Target> Driver::FindTarget(std::string_view name) const {
    const std::vector<Target> matches = Matching(name);
    if (matches.size() > 1) {
        throw DriverError(fmt::format("'{}' could be any of: {}", name, NamesOf(matches)));
    }
    return matches.empty() ? std::nullopt : std::optional(matches.front());
}

bool Driver::HasWindow(std::string_view name) const {
    const auto windows = Windows();
    return std::find(windows.begin(), windows.end(), name) != windows.end();
}

bool Driver::HasText(std::string_view part) const {
    const auto texts = Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [part](const std::string& text) { return text.find(part) != text.npos; });
}

bool Driver::HasTarget(std::string_view name) const {
    // Several matches count as yes here, where FindTarget would throw.
    return !Matching(name).empty();
}

void Driver::Press(Vec2 pixel) {
    RequireRunning();
    // The position is remembered because Release lifts the finger wherever it was last put.
    GetEngine().PointerDown(_finger = pixel);
    RunFrames(1);
}

void Driver::Move(Vec2 pixel) {
    RequireRunning();
    GetEngine().PointerMove(_finger = pixel);
    RunFrames(1);
}

void Driver::Release() {
    RequireRunning();
    GetEngine().PointerUp(_finger);
    RunFrames(1);
}

bool Driver::TapIfReachable(std::string_view name) {
    // Answers false for a control out of reach, but still throws for a name that fits several.
    const auto target = FindTarget(name);
    if (target) Tap(target->pixel);
    return target.has_value();
}

void Driver::Hold(Vec2 pixel, double seconds) {
    // Converted before the press, so a bad time throws while the finger is still up. With 0
    // seconds the press and the release take one frame each, which makes a tap two frames long.
    const int frames = FramesIn(seconds);
    Press(pixel);
    RunFrames(frames);
    Release();
}

void Driver::Hold(std::string_view name, double seconds) {
    // Without this check a game that has quit would be reported as a control out of reach, as its
    // list of targets is empty.
    RequireRunning();
    const auto target = FindTarget(name);
    if (!target) {
        throw DriverError(
            fmt::format("No finger can reach '{}'; within reach: {}", name, NamesOf(Targets())));
    }
    Hold(target->pixel, seconds);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move is made, so even a drag of 0 seconds arrives at its end before the
    // release. With two frames the finger moves to the middle and then to the end.
    const int frames = std::max(1, FramesIn(seconds));
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / frames));
    }
    Release();
}

void Driver::Type(std::string_view text) {
    RequireRunning();
    GetEngine().TypeText(text);
    RunFrames(1);
}

std::vector<SavedObject> Driver::Saved() const {
    const auto* saves = IsRunning() ? ManagersHolder::FindManager<DataSaveSystem>() : nullptr;
    return saves ? saves->TakeSnapshot().containers : std::vector<SavedObject>();
}

void Driver::SetCurrency(CurrencyType currency, std::string_view formula) {
    RequireRunning();
    // The formula is parsed before SetCurrency is entered, so a bad one leaves the amount alone.
    ManagersHolder::GetManager<QuorralWallet>().SetCurrency(currency, ParseExpression(formula));
}

void Driver::OpenWindow(const std::string& name, WindowArgs args) {
    RequireRunning();
    ManagersHolder::GetManager<WindowsManager>().Open(name, std::move(args));
    if (!WaitUntil([&] { return HasWindow(name); }, WindowOpeningTimeout)) {
        throw DriverError(fmt::format("The window {} did not open", name));
    }
}

void Driver::SkipIntroduction() {
    // The game has to be gone before its settings are edited, or it could write its own over them
    // while quitting. The inner block ends the settings object before the relaunch reads the data.
    Quit();
    {
        StoredSettings settings(_host.data);
        settings.SetInt(app::GameInitializer::PrivacyPolicyKeyAcceptedKey, 1);
        settings.SetInt(
            rewards::calendar::CalendarButtonVisibilityChecker::CalendarButtonActivatedKey, 1);
        for (const char* id : tutorial::AllIds) {
            settings.SetInt(TutorialManager::CompletionKey(id), 1);
        }
    }
    Relaunch();
    DismissGreetings();
}

void Driver::DismissGreetings() {
    constexpr double TimeToOpen = 0.1;
    if (!WaitUntil([] { return Scenes().Find(app::GameInitializer::MainScene); })) {
        throw DriverError("the main screen did not come");
    }
    // Waits before each look, as a window may take a moment to open and closing one may bring the
    // next. The top window goes first, and the loop ends once 0.1 seconds have passed and none is
    // open.
    for (Wait(TimeToOpen); !Windows().empty(); Wait(TimeToOpen)) {
        ManagersHolder::GetManager<WindowsManager>().Close(Windows().back());
    }
}

void Driver::Screenshot(const std::string& path) {
    RequireRunning();
    // Encoded before the file is opened, so a failure up to here does not empty an existing
    // picture.
    const std::string png = EncodePng(_host.Screenshot());
    std::ofstream file(path, std::ios::binary);
    // The flush brings a failed write to light here; when the file closes by itself, the error
    // would be lost.
    if (!(file << png).flush()) throw DriverError("Cannot write " + path);
}

}
