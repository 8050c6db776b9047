// The fixture of every test that needs a running engine.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"
#include "platform/headless/headless_host.h"

namespace quorral {

/// An empty engine on a headless host, with the baked assets and a data folder in memory. The
/// test fails if an error is logged that it does not take with `TakeError`.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        SetLogSink([this](LogLevel level, std::string_view line) {
            logLines.emplace_back(line);
            if (level == LogLevel::Error) _errors.emplace_back(line);
        });
        Relaunch();
    }

    ~EngineTest() override {
        host.Quit();
        SetLogSink({});
        for (const std::string& error : _errors) ADD_FAILURE() << "Logged error: " << error;
    }

    void Run(double seconds) { host.Run(seconds); }
    void RunFrames(int count = 1) { host.RunFrames(count); }
    /// Quits in good order, then starts an empty engine on the same device and data.
    void Relaunch() { host.Launch(); }

    /// Instantiates a template, given as text, on the canvas.
    Node& Build(std::string xml) {
        return Instantiate(Template::Define("Test", std::move(xml)), Scenes().Kept());
    }

    /// Each of these runs a frame. Positions are in world space.
    void Press(Vec2 world) {
        Point(world, [](Vec2 pixel) { GetEngine().PointerDown(pixel); });
    }
    void MoveTo(Vec2 world) {
        Point(world, [](Vec2 pixel) { GetEngine().PointerMove(pixel); });
    }
    void Release(Vec2 world) {
        Point(world, [](Vec2 pixel) { GetEngine().PointerUp(pixel); });
    }
    void Tap(Vec2 world) {
        Press(world);
        Release(world);
    }
    void Tap(const Node& node) { Tap(node.WorldBounds().Center()); }

    /// Whether an error holding this text was logged. All such errors are forgiven.
    [[nodiscard]] bool TakeError(std::string_view part = {}) {
        return std::erase_if(_errors, [part](const auto& line) { return Holds(line, part); }) > 0;
    }
    /// Whether a line of any level held this text.
    bool WasLogged(std::string_view part) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [part](const auto& line) { return Holds(line, part); });
    }

    std::vector<std::string> logLines;
    platform::HeadlessHost host;

private:
    static bool Holds(std::string_view line, std::string_view part) {
        return line.find(part) != line.npos;
    }
    void Point(Vec2 world, void (*send)(Vec2 pixel)) {
        send(GetScreen().ToPixel(world));
        RunFrames();
    }

    std::vector<std::string> _errors;
};

}
