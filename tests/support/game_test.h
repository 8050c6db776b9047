// The fixture of tests that need the real game's services.
#pragma once

#include "app/game.h"
#include "app/game_initializer.h"
#include "core/registry/managers_holder.h"
#include "core/save/data_save_system.h"
#include "core/save/save_file.h"
#include "core/tutorial/tutorial_manager.h"
#include "core/wallet/wallet.h"
#include "core/windows/windows_manager.h"
#include "engine/host/stored_settings.h"
#include "support/engine_test.h"

namespace quorral {

struct GameOptions {
    /// Marks every tutorial as completed first. Saved state is only used once they are.
    bool tutorialsComplete = true;
    /// Loads the real main scene instead of one without screens.
    bool mainScene = false;
};

/// Set up `host` (clock, network, assets), then call StartGame.
class GameTest : public EngineTest {
protected:
    /// Runs the start-up, with the privacy policy accepted, until the main scene is there.
    void StartGame(GameOptions options = {}) {
        _options = options;
        if (options.tutorialsComplete) {
            for (const char* id : tutorial::AllIds) StoreTutorialCompleted(id);
        }
        RunStartUp();
    }

    /// Quits in good order, lets the time pass, and starts again on the same data.
    void RestartGame(TimeSpan away = {}) {
        Relaunch();
        host.clock.Pass(away);
        RunStartUp();
    }

    /// Ends the game as a kill would, just after a save, and starts again from that save.
    void KillAndRestart() { KillAndRestartEditing({}); }
    /// The same, with the saved object of type T changed first, as no game would have left it.
    template <class T>
    void KillAndRestartWith(const std::function<void(T&)>& change) {
        KillAndRestartEditing([&](DataStorage& storage) {
            for (SavedObject& object : storage.containers) {
                if (!object.Is<T>()) continue;
                T value = object.As<T>();
                change(value);
                object = SavedObject::Of(value);
            }
        });
    }

    /// Takes effect with the next start.
    static void StoreTutorialCompleted(std::string_view id) {
        GetStoredSettings().SetInt(TutorialManager::CompletionKey(id), 1);
    }
    /// Replaces a configuration document from the next start on.
    void SetConfig(const std::string& key, std::string json) {
        host.assets.Put("config/" + key + ".json", std::move(json));
    }

    template <class T>
    static T& Get() {
        return ManagersHolder::GetManager<T>();
    }
    static BigInt Amount(CurrencyType currency) {
        return Get<QuorralWallet>().GetCurrency(currency);
    }
    static void SetAmount(CurrencyType currency, BigInt amount) {
        Get<QuorralWallet>().SetCurrency(currency, std::move(amount));
    }
    /// Bottom first.
    static std::vector<std::string> OpenWindows() {
        return Get<WindowsManager>().OpenedWindowNames();
    }

    /// Lets the time pass with no frame, then runs long enough for a fixed step.
    void Advance(TimeSpan span) {
        host.clock.Pass(span);
        RunFrames(2);
    }
    /// The names of the analytics events since the last call.
    std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names;
        for (const auto& event : std::exchange(host.analytics.routed, {})) {
            names.push_back(event.name);
        }
        return names;
    }

    static bool IsInMainScene() { return Scenes().Find(app::GameInitializer::MainScene); }
    /// Gives up after a few seconds, as when the start-up fails or waits for the player.
    void RunUntilMainScene() {
        for (int frame = 0; frame < 300 && !IsInMainScene(); ++frame) RunFrames();
    }
    static void UseEmptyMainScene() {
        Template::Define("Scenes/MainTest", "<Node><IapWatcher/></Node>");
    }

private:
    void KillAndRestartEditing(const std::function<void(DataStorage&)>& edit) {
        ManagersHolder::GetManager<DataSaveSystem>().SaveNow();
        GetStoredSettings().Save();
        std::map<std::string_view, std::optional<std::string>> written;
        for (const std::string_view name : std::initializer_list<std::string_view>{
                 SaveFile::Name, SaveFile::PreviousName, StoredSettings::FileName,
                 StoredSettings::PreviousName}) {
            written[name] = host.data.Read(name);
        }
        if (auto& save = written[SaveFile::Name]; edit && save) {
            DataStorage storage = DecodeSave(*save);
            edit(storage);
            save = EncodeSave(storage);
        }
        host.Quit();
        for (const auto& [name, bytes] : written) {
            bytes ? host.data.Write(name, *bytes) : host.data.Remove(name);
        }
        Relaunch();
        RunStartUp();
    }

    void RunStartUp() {
        GetStoredSettings().SetInt(app::GameInitializer::PrivacyPolicyKeyAcceptedKey, 1);
        if (!_options.mainScene) UseEmptyMainScene();
        app::StartGame();
        RunUntilMainScene();
    }

    GameOptions _options;
};

}
