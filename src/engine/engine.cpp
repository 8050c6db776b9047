/*
 * Ties the services of the engine into one life cycle and one frame order. The constructor
 * publishes the engine and host through file-level pointers, which GetEngine and GetHost read
 * until the destructor has ended nodes and services. Input methods only convert pixels to world
 * positions and queue them; the next RunFrame dispatches the queue before any update runs.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/base/random.h"
#include "engine/base/service.h"
#include "engine/components.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/time/game_time.h"
#include "engine/tween/timeline.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/input_queue.h"

namespace quorral::inline engine {
namespace {

/// Game time gives up on longer frames, which also bounds the fixed steps that catch up.
constexpr double LongestFrame = 1.0 / 3;

Engine* currentEngine = nullptr;
Host* currentHost = nullptr;
std::vector<std::shared_ptr<void>> services;

struct Generators {
    RandomGenerator rules;
    RandomGenerator effects;
};

// Ends services in the reverse order of their keeping. The list is tested anew each round, so a
// service that a destructor adds is ended too.
void EndServices() {
    while (!services.empty()) {
        // Out of the list first: its destructor may still ask for another service.
        const std::shared_ptr<void> last = std::move(services.back());
        services.pop_back();
    }
}

void FitStageToScreen(Stage& stage) {
    const Vec2 canvas = GetScreen().CanvasSize();
    if (stage.Root().SizeDelta() != canvas) stage.Resize(canvas);
}

}

void detail::KeepService(std::shared_ptr<void> service) {
    services.push_back(std::move(service));
}

Engine::Engine(Host& host, std::uint64_t seed, bool inlineWorkers) {
    // Thrown before anything changes, so the running engine keeps its pointers and services.
    if (currentEngine) throw std::logic_error("There is an engine already");
    // Services kept while no engine existed would otherwise carry their state into this one.
    EndServices();
    currentEngine = this;
    currentHost = &host;
    Random() = RandomGenerator(seed);
    // The complement differs from the seed in every bit, so both generators follow from one number
    // yet start differently.
    EffectsRandom() = RandomGenerator(~seed);
    Service<Scheduler>().SetInlineWorkers(inlineWorkers);
    RegisterEngineComponents();
}

Engine::~Engine() {
    Stage& stage = Service<Stage>();
    stage.TellQuit();
    WaitForWorkers();
    // Scenes go before the services that live among the kept nodes.
    for (Node* scene : stage.Root().Children()) {
        if (scene != &stage.Kept()) scene->Destroy();
    }
    stage.Kept().DestroyChildren();
    stage.DestroyDoomed();
    // Catches tasks started while the nodes were ending, before the scheduler is cleared.
    WaitForWorkers();
    Service<Scheduler>().Clear();
    Service<TweenRunner>().Clear();
    // The pointers are cleared only afterwards, so service destructors can still call GetEngine
    // and GetHost.
    EndServices();
    currentEngine = nullptr;
    currentHost = nullptr;
}

void Engine::RunFrame(double seconds) {
    GameTime& time = Time();
    // The limit applies before the scale: 0.5 seconds at scale 2 give a delta of 2/3, while
    // realNow still advances by 0.5.
    const double delta = std::min(seconds, LongestFrame) * time.scale;
    time.realNow += seconds;
    time.now += delta;
    time.delta = static_cast<float>(delta);
    ++time.frame;

    Stage& stage = Service<Stage>();
    Scheduler& scheduler = Service<Scheduler>();
    stage.RunStarts();
    Service<InputQueue>().Dispatch();
    // The remainder carries over: with no debt, a delta of 2.5 steps runs two and leaves half a
    // step for the next frame.
    for (_fixedStepDebt += delta; _fixedStepDebt >= GameTime::FixedStep;
         _fixedStepDebt -= GameTime::FixedStep) {
        stage.RunFixedUpdates();
    }
    stage.RunUpdates();
    scheduler.Run(Wait::Phase::AfterUpdates);
    Service<TweenRunner>().Update(delta);
    stage.RunLateUpdates();
    scheduler.Run(Wait::Phase::EndOfFrame);
    stage.DestroyDoomed();
    Scenes().RunRequests();
    // Scene requests have just run, so starts get a second pass before the layout.
    stage.RunStarts();
    FitStageToScreen(stage);
    stage.RunLayout();
}

void Engine::Draw(DrawList& list) {
    DrawCanvas(list);
}

void Engine::Resize(int width, int height) {
    GetScreen().Resize({static_cast<float>(width), static_cast<float>(height)});
    Stage& stage = Service<Stage>();
    FitStageToScreen(stage);
    stage.RunLayout();
}

void Engine::PointerDown(Vec2 pixel, bool primary) {
    Service<InputQueue>().Press(GetScreen().ToWorld(pixel), primary);
}

void Engine::PointerMove(Vec2 pixel) {
    Service<InputQueue>().Move(GetScreen().ToWorld(pixel));
}

void Engine::PointerUp(Vec2 pixel) {
    Service<InputQueue>().Release(GetScreen().ToWorld(pixel));
}

void Engine::Wheel(Vec2 pixel, float notches) {
    Service<InputQueue>().Wheel(GetScreen().ToWorld(pixel), notches);
}

void Engine::TypeText(std::string_view text) {
    // Copied, because the caller's text need not live until the queue is dispatched.
    Service<InputQueue>().Type(std::string(text));
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) Service<Stage>().TellFocus(focused);
}

void Engine::SetPaused(bool paused) {
    // The new state is stored before the components hear of it, so IsPaused already agrees with
    // the event.
    if (std::exchange(_paused, paused) != paused) Service<Stage>().TellPause(paused);
}

Engine& GetEngine() {
    if (!currentEngine) throw std::logic_error("No engine is running");
    return *currentEngine;
}

Host& GetHost() {
    if (!currentHost) throw std::logic_error("No engine is running");
    return *currentHost;
}

GameTime& Time() {
    return Service<GameTime>();
}

RandomGenerator& Random() {
    return Service<Generators>().rules;
}

RandomGenerator& EffectsRandom() {
    return Service<Generators>().effects;
}

}
