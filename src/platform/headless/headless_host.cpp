#include "platform/headless/headless_host.h"

#include <fmt/core.h>

#include "platform/files/disk_folder.h"
#include "platform/graphics/offscreen_camera.h"

namespace quorral::platform {
namespace {

std::unique_ptr<DataFolder> OpenDataFolder(const std::string& path) {
    if (path.empty()) return std::make_unique<MemoryFolder>();
    return std::make_unique<DiskFolder>(path, DiskFolder::Sync::Never);
}

JournalWriter RecordInto(std::vector<std::string>& calls) {
    return [&calls](std::string_view service, std::string_view call, std::string arguments) {
        calls.push_back(fmt::format("{} {} {}", service, call, arguments));
    };
}

}

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : _folder(OpenDataFolder(options.dataFolder)),
      data(*_folder),
      clients(RecordInto(analytics.calls), _mailbox),
      _width(options.width),
      _height(options.height) {
    clock.Reset(options.now);
    settings.deterministic = true;
}

HeadlessHost::~HeadlessHost() {
    Quit();
}

void HeadlessHost::Launch() {
    Quit();
    _host = std::make_unique<Host>(Host{settings, assets, data, clock, device, network,
                                        speakers ? *speakers : sound, ads, review,
                                        clients.appsFlyer, clients.firebase, clients.facebook,
                                        clients.gameAnalytics, &analytics, reminders});
    _engine = std::make_unique<Engine>(*_host, settings.seed, settings.deterministic);
    _engine->Resize(_width, _height);
}

void HeadlessHost::Quit() {
    _engine.reset();
    _mailbox.Clear();
    reminders.Flush();
    presence = {};
    ads.Initialize();
    sound.voices.clear();
    clients.facebook.initialized = false;
    device.quitRequested = false;
}

void HeadlessHost::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        aroundFrame ? aroundFrame([this] { RunFrame(); }) : RunFrame();
    }
}

void HeadlessHost::Run(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

void HeadlessHost::RunFrame() {
    // A frame is no whole number of ticks, but every sixty must make exactly a second.
    const auto ticksAt = [](int frame) {
        return frame * TimeSpan::TicksPerSecond / FramesPerSecond;
    };
    clock.Pass(TimeSpan::FromTicks(ticksAt(_frameOfSecond + 1) - ticksAt(_frameOfSecond)));
    _frameOfSecond = (_frameOfSecond + 1) % FramesPerSecond;

    sound.Advance(1.f / FramesPerSecond);
    _mailbox.Deliver();
    _engine->RunFrame(1.0 / FramesPerSecond);
    reminders.Flush();
}

void HeadlessHost::Resize(int width, int height) {
    _width = width;
    _height = height;
    if (_engine) _engine->Resize(width, height);
}

Bitmap HeadlessHost::Screenshot() {
    if (!_camera) _camera = std::make_unique<OffscreenCamera>();
    return _camera->Capture(*_engine);
}

int HeadlessHost::DrawCalls() const {
    return _camera ? _camera->DrawCalls() : 0;
}

}
