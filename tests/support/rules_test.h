// The fixture of tests of the features' rules, which need the services but no screen.
#pragma once

#include "core/analytics/analytics_manager.h"
#include "core/network/network_time_provider.h"
#include "core/registry/persistent.h"
#include "core/save/data_saver.h"
#include "support/game_test.h"

namespace quorral {

constexpr TimeSpan Minutes(double count) {
    return TimeSpan::FromMinutes(count);
}

constexpr TimeSpan Hours(double count) {
    return TimeSpan::FromHours(count);
}

/// Counts how often an event is raised.
struct EventCounter : Object {
    explicit EventCounter(EventBase& event) {
        event.Listen(this, [this] { ++count; });
    }

    mutable int count = 0;
};

/// A new game, just after the two opening tutorials, at 13:00 on a Friday.
class RulesTest : public GameTest {
protected:
    RulesTest() {
        StoreTutorialCompleted(tutorial::Start);
        StoreTutorialCompleted(tutorial::SlotMachine);
        StartGame({.tutorialsComplete = false});
    }

    /// Takes effect with the next start.
    static void SetTutorialCompleted(std::string_view id, bool completed) {
        GetStoredSettings().SetInt(TutorialManager::CompletionKey(id), completed ? 1 : 0);
        // The save's copy of them agrees, as the game keeps it.
        if (auto* saver = ManagersHolder::FindManager<DataSaver>()) {
            saver->PutData(TutorialManager::SavedCompletionsKey,
                           TutorialManager::StoredCompletions());
        }
    }
    void RestartWithConfig(const std::string& key, std::string json) {
        SetConfig(key, std::move(json));
        RestartGame();
    }

    /// Runs long enough for a fixed step.
    void RunStep() { Advance({}); }
    /// Lets the time pass and fetches the network's date again, as coming back to the game does.
    void Pass(TimeSpan span) {
        host.clock.Pass(span);
        auto& networkTime = Get<NetworkTimeProvider>();
        networkTime.StartRoutine(networkTime.Initialize());
        RunFrames(4);
    }
    void SetNetwork(platform::NetworkState state) {
        host.network.state = state;
        Pass({});
    }

    /// One parameter, as text, of every analytics event of that name so far.
    std::vector<std::string> Reported(std::string_view eventName, std::string_view key) const {
        std::vector<std::string> values;
        for (const auto& event : host.analytics.routed) {
            if (event.name != eventName) continue;
            for (const auto& [name, value] : event.parameters) {
                if (name != key) continue;
                values.push_back(std::visit([](auto& v) { return fmt::format("{}", v); }, value));
            }
        }
        return values;
    }
};

}
