#include "app/game_initializer.h"

#include "app/data_save_watcher.h"
#include "app/second_day_comeback.h"
#include "app/service_builder.h"
#include "core/analytics/analytic_containers.h"
#include "core/config/config_manager.h"
#include "core/network/connection_manager.h"
#include "core/network/network_time_provider.h"
#include "core/registry/persistent.h"
#include "core/save/data_save_system.h"
#include "core/save/data_saver.h"
#include "core/tutorial/tutorial_manager.h"
#include "core/windows/windows_manager.h"
#include "engine/host/host.h"
#include "engine/host/stored_settings.h"
#include "locations/progress/location.h"
#include "locations/progress/location_controller.h"

namespace quorral::app {
namespace {

constexpr int TargetFrameRate = 60;
constexpr float FullBar = 100;
/// A window that is not open after this many seconds has failed to.
constexpr float WindowOpeningTime = 0.5f;

void ConfigureDevice() {
    Device& device = GetHost().device;
    device.SetScreenSleepAllowed(false);
    device.SetTargetFrameRate(TargetFrameRate);
    device.SetMultiTouchEnabled(false);
}

/// What the save shows of the completed tutorials: its copy of them, and the opening ones once it
/// has reached a second location, which they lead to (a save from before the copy shows only that).
std::vector<std::string> CompletionsShownBy(const DataSaveSystem& saveSystem) {
    const auto saver = saveSystem.GetDataSaveContainer<DataSaver>();
    auto completions =
        saver ? saver->GetData<std::vector<std::string>>(TutorialManager::SavedCompletionsKey)
              : std::vector<std::string>();

    using locations::Location;
    using locations::LocationController;
    const auto locations = saveSystem.GetDataSaveContainer<std::vector<Location>>();
    if (locations && std::ranges::any_of(*locations, [](const Location& location) {
            return location.id > LocationController::FirstLocationId;
        })) {
        for (const char* id : {tutorial::Start, tutorial::SlotMachine}) {
            if (std::ranges::find(completions, id) == completions.end())
                completions.emplace_back(id);
        }
    }
    return completions;
}

/// Past the start and slot-machine tutorials, where the saved game is used.
bool ShowTheOpeningDone(const std::vector<std::string>& completions) {
    return std::ranges::find(completions, tutorial::Start) != completions.end() &&
           std::ranges::find(completions, tutorial::SlotMachine) != completions.end();
}

void LoadSavedState() {
    auto& saveSystem = ManagersHolder::AddManager(std::make_unique<DataSaveSystem>());
    saveSystem.Load();
    // Without their flags a player past the opening tutorials would start over, and the fresh game
    // would be saved over the old one. The stored settings can be behind the save wherever they
    // were read from: a full disk may have refused them and then taken the save, a recovery may
    // have been cut off, or an older copy may have been put back. So settings that show the
    // opening tutorials unfinished while the save shows them done, and settings that were not read
    // from their latest file, get the completions that the save shows. A player who has not
    // finished them has a save that does not show them done, and starts over as before.
    const auto completions = CompletionsShownBy(saveSystem);
    const auto loadedFrom = GetStoredSettings().LoadedFrom();
    if (loadedFrom != RotatingFile::Source::Latest ||
        (ShowTheOpeningDone(completions) &&
         !ShowTheOpeningDone(TutorialManager::StoredCompletions()))) {
        if (const int restored = TutorialManager::RestoreCompletions(completions); restored > 0) {
            constexpr std::string_view Sources[] = {"missing", "behind the save", "an older copy",
                                                    "unreadable"};
            LogWarning(
                "[GameInitializer] The stored settings were {}; {} completed tutorials are "
                "restored from the save",
                Sources[static_cast<int>(loadedFrom)], restored);
        }
    }
    const auto& tutorials = ManagersHolder::AddManager(std::make_unique<TutorialManager>());

    std::optional<DataSaver> saved;
    if (tutorials.MainTutorialCompleted()) {
        saved = saveSystem.GetDataSaveContainer<DataSaver>();
    } else if (ShowTheOpeningDone(completions)) {
        // Whatever makes a launch start over a game that the save holds, the game stays on the
        // disk, since the fresh one replaces both copies of the save within two writes.
        const std::string kept = saveSystem.KeepCopy();
        LogWarning("[GameInitializer] The game starts over a save with progress, {}",
                   kept.empty() ? "which no free name is left to keep" : "kept as '" + kept + "'");
    }
    auto& dataSaver =
        ManagersHolder::AddManager(std::make_unique<DataSaver>(saved.value_or(DataSaver())));
    dataSaver.PutData(TutorialManager::SavedCompletionsKey, TutorialManager::StoredCompletions());
    saveSystem.AddSaveContainer(dataSaver);
}

std::unique_ptr<AnalyticsManager> CreateAnalytics() {
    auto analytics = std::make_unique<AnalyticsManager>();
    if (GetHost().settings.platform == PlatformKind::Desktop) return analytics;

    analytics->AddContainer(
        std::make_unique<AppsFlyerAnalyticSystem>(QUORRAL_ATTRIBUTION_KEY, QUORRAL_STORE_ID));
    analytics->AddContainer(std::make_unique<FirebaseAnalyticContainer>());
    analytics->AddContainer(std::make_unique<FacebookAnalyticContainer>());
    analytics->AddContainer(std::make_unique<GameAnalyticsAnalyticContainer>());
    return analytics;
}

}

void GameInitializer::Describe(Fields& fields) {
    fields.Add("loadingProgress", loadingProgress).Add("loadingDuration", loadingDuration);
    fields.Add("loadingLabel", loadingLabel).Add("loadingTextTemplate", loadingTextTemplate);
    fields.Add("failureLabel", failureLabel);
}

void GameInitializer::OnStarted() {
    StartRoutine(ReportingFailure(LoadSaveAndAskConsent()));
}

Routine GameInitializer::ReportingFailure(Routine step) {
    try {
        co_await step;
    } catch (const std::exception& error) {
        ShowFailure(error.what());
    }
}

void GameInitializer::ShowFailure(std::string_view reason) {
    LogError("[GameInitializer] The start-up failed: {}", reason);
    if (auto* watcher = ManagersHolder::FindManager<DataSaveWatcher>()) watcher->StopWatching();
    failureLabel->SetTerm(failureLabel->TermKey(), reason);
    failureLabel->SetActive(true);
}

Routine GameInitializer::LoadSaveAndAskConsent() {
    loadingProgress->SetValue(0);
    UpdateLoadingLabel();
    ConfigureDevice();
    LoadSavedState();

    if (GetStoredSettings().GetInt(PrivacyPolicyKeyAcceptedKey) != 0) {
        co_await Initialize();
    } else {
        co_await AskConsent();
    }
}

Routine GameInitializer::AskConsent() {
    constexpr auto WindowName = "PrivacyPolicyWindow";
    auto& windows = ManagersHolder::GetManager<WindowsManager>();
    windows.Open(WindowName, {Action{this, &GameInitializer::OnPrivacyPolicyAccepted}});

    co_await RealSeconds(WindowOpeningTime);
    if (!windows.IsWindowOpened(WindowName) && !_loadingAnimationSequence) {
        throw std::runtime_error("The privacy window did not open");
    }
}

void GameInitializer::OnPrivacyPolicyAccepted() {
    // The bar only runs once the start-up has begun, and it must not begin twice.
    if (_loadingAnimationSequence) return;
    RecordFirstLaunch();
    StartRoutine(ReportingFailure(Initialize()));
}

Routine GameInitializer::Initialize() {
    _loadingAnimationSequence = NewSequence().Append(FillBar(loadingDuration));

    auto& networkTime = CreatePersistent<NetworkTimeProvider>();
    co_await networkTime.Initialize();
    ManagersHolder::AddManager(networkTime);
    ManagersHolder::AddManager(CreateAnalytics());

    auto configManager = std::make_unique<ConfigManager>(ConfigManager::DefaultConfigPath);
    co_await configManager->Initialize();
    ManagersHolder::AddManager(std::move(configManager));
    ManagersHolder::AddManager(std::make_unique<ConnectionManager>());
    BuildServices();

    _loadingAnimationSequence.Kill();
    _loadingAnimationSequence =
        NewSequence()
            .Append(FillBar(FinalFillDuration))
            .Call([this] { StartRoutine(ReportingFailure(LoadMainScene())); })
            .Call(CheckSecondDayComeBack);
}

Tween GameInitializer::FillBar(float duration) {
    return Animate(loadingProgress, &Slider::Value, &Slider::SetValue, FullBar, duration)
        .OnUpdate([this] { UpdateLoadingLabel(); });
}

void GameInitializer::UpdateLoadingLabel() {
    loadingLabel->SetText(
        FormatText(loadingTextTemplate, static_cast<int>(loadingProgress->Value())));
}

Routine GameInitializer::LoadMainScene() {
    Scenes().Load(MainScene);
    // The main scene replaces this one at the end of the frame, and this routine ends with it.
    co_await NextFrame();
    throw std::runtime_error("The main scene did not load");
}

}
