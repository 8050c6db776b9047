/*
 * Opens the game's windows, pages and scenes one after another and prints the worst frame of each.
 * The Visit functions supply the names and the way to open, MeasureOpening records the frames, and
 * CloseWindows clears the screen before the next. The peak memory is read last, so that it covers
 * the whole tour.
 */
#include "app/game_initializer.h"
#include "bench/measures.h"
#include "bench/readings.h"
#include "bench/timed_game.h"
#include "core/windows/windows_manager.h"
#include "drive/window_arguments.h"
#include "engine/scene/scenes.h"

namespace quorral::bench {
namespace {

/// Half a second, in which every window has animated in.
constexpr int OpeningFrames = 30;

std::vector<std::string> TemplatesIn(std::string_view folder) {
    std::vector<std::string> names;
    for (const std::string& path : GetHost().assets.List(fmt::format("templates/{}", folder))) {
        const std::size_t start = path.rfind('/') + 1;
        // For templates/Scenes/Main.xml the name starts at 17 and the dot is at 21, which leaves
        // the four letters of Main.
        names.push_back(path.substr(start, path.rfind('.') - start));
    }
    return names;
}

void MeasureOpening(TimedGame& game, const std::string& reading,
                    const std::function<void()>& open) {
    // The opening is called inside the recording, so that any frames it runs itself count along
    // with the 30 that follow.
    const std::vector<FrameTime> frames = game.Record([&] {
        open();
        game->RunFrames(OpeningFrames);
    });
    PrintReading(reading, std::ranges::max(frames, {}, &FrameTime::whole).whole);
}

void VisitWindows(TimedGame& game) {
    auto& windows = ManagersHolder::GetManager<WindowsManager>();
    for (const std::string& name : TemplatesIn(WindowsManager::DefaultLoadPath)) {
        MeasureOpening(game, "window:" + name,
                       [&] { windows.Open(name, drive::ArgumentsFor(name)); });
        if (!game->HasWindow(name)) fmt::print(stderr, "{} did not stay open\n", name);
        game.CloseWindows();
    }
}

void VisitPages(TimedGame& game) {
    for (const std::string tab : {"betsTab", "chatTab", "roomTab"}) {
        MeasureOpening(game, "screen:" + tab, [&] { game->Tap(tab); });
        game.CloseWindows();
    }
}

void VisitScenes(TimedGame& game) {
    for (const std::string& name : TemplatesIn("Scenes")) {
        if (name == "Loading" || name == app::GameInitializer::MainScene) continue;
        MeasureOpening(game, "screen:" + name, [&] { Scenes().Load(name, SceneMode::Additive); });
        // It was loaded beside the main scene, so it has to go before the next one is measured.
        Scenes().Unload(name);
        game.CloseWindows();
    }
}

}

void MeasureTour(const std::string& dataFolder) {
    TimedGame game(dataFolder);
    VisitWindows(game);
    VisitPages(game);
    VisitScenes(game);
    PrintReading("peak", PeakMegabytes());
}

}
