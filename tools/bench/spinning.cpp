/*
 * Measures the game while its slot machine spins by itself: frame times, saves, the undrawn
 * driver's speed and the memory that a long run gains. AutoSpinner holds the spin button through
 * the driver and deals with the windows that interrupt; the loops call its KeepSpinning before
 * each step, so that auto-spin is on when the step is taken. The results leave through
 * PrintReading under the names that the report looks up.
 */
#include "bench/measures.h"
#include "bench/readings.h"
#include "bench/timed_game.h"
#include "core/save/data_save_system.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "slot_machine/screen/spin_button.h"
#include "slot_machine/spin/slot_machine.h"

namespace quorral::bench {
namespace {

using slot_machine::SlotMachine;

constexpr int CoinFramesWanted = 300;
// Ends the measuring when coins are seldom in the air, even if fewer than CoinFramesWanted were
// met.
constexpr int MostFrames = 3000;
constexpr int SavesWanted = 50;
constexpr int UndrawnSeconds = 180;
/// The spins that fill the caches, as a share of all.
constexpr double WarmingShare = 0.05;
/// Primes, so that the drawn frames fall on every moment of a spin.
constexpr int WarmingFramesPerDrawing = 47;
constexpr int EnduranceFramesPerDrawing = 997;

/// A player who holds the spin button, and plays the raids that come up.
class AutoSpinner : public Object {
public:
    // Finds the button and the coin bursts once, on the slot page as it stands now, so a relaunch
    // calls for a new spinner.
    explicit AutoSpinner(TimedGame& game) : _game(game) {
        _game->Tap("slotTab");
        _game->Wait(1);
        const Node& page = *CanvasRoot().Find("slotPage");
        _button = page.GetInChildren<slot_machine::SpinButton>();
        _bursts = page.Find("coinBursts")->GetAllInChildren<ParticleSystem>();
        ManagersHolder::GetManager<SlotMachine>().StateUpdatedEvent.Subscribe(
            this, [this](slot_machine::SlotMachineState state) {
                _spins += state == slot_machine::SlotMachineState::Spinning;
            });
    }

    int Spins() const { return _spins; }
    // An open window counts as not spinning even while auto-spin is active, so that KeepSpinning
    // deals with it.
    bool IsSpinning() const { return _button->AutoSpinActive() && _game->Windows().empty(); }
    bool AreCoinsFlying() const {
        return std::ranges::any_of(_bursts, &ParticleSystem::ParticleCount);
    }

    void KeepSpinning() {
        // Does one thing a pass and looks again, and runs no frame when the machine already spins.
        // The raid is asked for before other windows, or CloseWindows would shut it unplayed.
        // After 100 passes without success it throws, so that a stuck game does not keep the loop
        // going.
        for (int tries = 0; !IsSpinning(); ++tries) {
            if (tries == MostTries) throw drive::DriverError("Auto-spin does not start");
            if (_game->HasWindow("RaidWindow")) {
                Dig();
            } else if (!_game->Windows().empty()) {
                _game.CloseWindows();
            } else if (_game->HasTarget(SpinTarget)) {
                _game->SetCurrency(CurrencyType::Energy, "10^6");
                _game->Hold(SpinTarget, HoldSeconds);
            } else {
                _game->Wait(HoldSeconds);
            }
        }
    }

private:
    static constexpr auto SpinTarget = "slotPage/machine/spin";
    static constexpr double HoldSeconds = 1.2;
    static constexpr int MostTries = 100;

    void Dig() {
        const std::vector<drive::Target> targets = _game->Targets();
        if (!targets.empty() && !_game->TapIfReachable("accept")) _game->Tap(targets.back().pixel);
        _game->Wait(0.5);
    }

    TimedGame& _game;
    Ref<slot_machine::SpinButton> _button;
    std::vector<ParticleSystem*> _bursts;
    int _spins = 0;
};

void MeasureFrames(TimedGame& game, AutoSpinner& spinner) {
    int coinFrames = 0;
    for (int count = 0; coinFrames < CoinFramesWanted && count < MostFrames; ++count) {
        // Outside Record, so that the frames spent on restarting auto-spin are not counted.
        spinner.KeepSpinning();
        const FrameTime frame = game.Record([&] { game->RunFrames(1); }).front();
        PrintReading("spin_frame", frame.whole);
        PrintReading("draw_calls", frame.drawCalls);
        if (!spinner.AreCoinsFlying()) continue;
        ++coinFrames;
        PrintReading("coin_frame", frame.whole);
        PrintReading("own_work", frame.own);
    }
}

void MeasureSaves(TimedGame& game) {
    for (int count = 0; count < SavesWanted; ++count) {
        // An idle writer, so that the save pays for handing itself over too.
        WaitForWorkers();
        game->RunFrames(1);
        const double start = NowMilliseconds();
        ManagersHolder::GetManager<DataSaveSystem>().Save();
        PrintReading("save", NowMilliseconds() - start);
    }
}

/// The driver as it comes: no sound device, and the saves written on the main thread.
void MeasureDriver(TimedGame& game) {
    game.DrawEvery(0);
    game->Device().settings.deterministic = true;
    game->Device().speakers = nullptr;
    game.Relaunch();
    AutoSpinner spinner(game);
    const DateTime from = DateTime::Now();
    const double start = NowMilliseconds();
    // The limit is in the game's time and the divisor below in real time: 180 seconds played in
    // 900 ms make a speed of 200.
    while ((DateTime::Now() - from).TotalSeconds() < UndrawnSeconds) {
        spinner.KeepSpinning();
        game->Wait(1);
    }
    const double played = (DateTime::Now() - from).TotalSeconds();
    PrintReading("driver_speed", played * 1000 / (NowMilliseconds() - start));
}

}

void MeasureSpinning(const std::string& dataFolder) {
    TimedGame game(dataFolder);
    {
        // The block ends this spinner before MeasureDriver relaunches the game and builds its own.
        AutoSpinner spinner(game);
        MeasureFrames(game, spinner);
    }
    MeasureSaves(game);
    MeasureDriver(game);
}

void MeasureEndurance(const std::string& dataFolder, int spins) {
    TimedGame game(dataFolder);
    game.DrawEvery(WarmingFramesPerDrawing);
    AutoSpinner spinner(game);
    const auto spinUpTo = [&](double count) {
        while (spinner.Spins() < count) {
            spinner.KeepSpinning();
            game->Wait(1);
            // Otherwise the lists of events would grow with the spins and be taken for the game's
            // memory growth.
            game.ForgetRecords();
        }
        return std::pair(ResidentMegabytes(), HeapMegabytes());
    };
    const auto [warm, warmHeap] = spinUpTo(spins * WarmingShare);
    game.DrawEvery(EnduranceFramesPerDrawing);
    // The count runs on from the warming: for 1000 spins, the first reading is due at 50 and the
    // last at 1050, so 1000 lie between. Either can come a little late, as the spins are checked
    // once a second.
    const auto [end, endHeap] = spinUpTo(spins * (1 + WarmingShare));
    PrintReading("growth", end - warm);
    PrintReading("heap_growth", endHeap - warmHeap);
    PrintReading("spins", spins);
}

}
