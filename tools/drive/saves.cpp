/*
 * Puts the game into a state that would otherwise have to be played for. StartFrom writes the
 * settings while the game is stopped, starts it to change progress, wallet and chat through its
 * own managers, and starts it again. EditSave changes one value in the save file directly and
 * leaves the game stopped.
 */
#include "drive/saves.h"

#include <nlohmann/json.hpp>

#include "app/game_initializer.h"
#include "bets/bet_availability_controller.h"
#include "core/save/save_file.h"
#include "core/tutorial/tutorial_manager.h"
#include "core/util/list_extensions.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/host/stored_settings.h"
#include "events/dates/dates_availability_controller.h"
#include "locations/chat/chat_manager.h"
#include "locations/progress/location_controller.h"
#include "locations/room/training_photo.h"
#include "rewards/calendar/calendar_button.h"

namespace quorral::drive {
namespace {

using events::dates::DatesAvailabilityController;
using locations::LocationController;
using locations::photo_chat::ChatManager;
using rewards::calendar::CalendarButtonVisibilityChecker;

struct Player {
    int location;
    /// Of each girl there; the earlier locations are complete.
    int steps;
    // The presets fill these fields by position, and the numbers are all ints: changing the order
    // would swap amounts without a compile error.
    int money;
    int energy;
    int keys;
    int roses;
    /// The stored settings that are switched on.
    std::vector<std::string> flags;
};

Player MiddlePlayer() {
    Player player{2, 3, 300'000, 40, 60, 8, {}};
    for (const char* id : {tutorial::Start, tutorial::SlotMachine, tutorial::Raid}) {
        player.flags.push_back(TutorialManager::CompletionKey(id));
    }
    return player;
}

Player LatePlayer() {
    Player player{4, 4, 3'000'000, 200, 140, 30, {DatesAvailabilityController::DatesOpenedKey}};
    player.flags.push_back(CalendarButtonVisibilityChecker::CalendarButtonActivatedKey);
    for (const char* id : tutorial::AllIds) {
        player.flags.push_back(TutorialManager::CompletionKey(id));
    }
    return player;
}

// The first three settings are switched on for every preset, the flags only for the player that
// lists them.
void StoreFlags(DataFolder& folder, const Player& player) {
    StoredSettings settings(folder);
    settings.SetInt(app::GameInitializer::PrivacyPolicyKeyAcceptedKey, 1);
    settings.SetInt(bets::BetAvailabilityController::BetsAvailabilityKey, 1);
    settings.SetInt(DatesAvailabilityController::DatesAvailabilityKey, 1);
    for (const std::string& flag : player.flags) settings.SetInt(flag, 1);
}

/// Answers the number of steps.
int CompleteSteps(LocationController& progress, const Player& player) {
    int count = 0;
    for (int id = LocationController::FirstLocationId; id <= player.location; ++id) {
        // The calls below name no location, so the unlocking has to come first.
        progress.UnlockLocation(id);
        for (int girl = 0; girl < progress.GetGirlsCount(); ++girl) {
            // Suppose one earlier location with 3 girls of 5 steps, and 3 girls in the last: a
            // player with 3 steps there has 15 + 9 = 24 done.
            const int steps = id == player.location ? player.steps : progress.GetStepsCount(girl);
            for (int step = 0; step < steps; ++step) progress.CompleteStep(girl, step);
            count += steps;
        }
    }
    return count;
}

void Become(const Player& player) {
    auto& progress = ManagersHolder::GetManager<LocationController>();
    auto& wallet = ManagersHolder::GetManager<QuorralWallet>();
    // One star for each completed step. The steps are completed before the amounts are set, so
    // whatever they do to the wallet is overwritten.
    wallet.SetCurrency(CurrencyType::Star, CompleteSteps(progress, player));
    wallet.SetCurrency(CurrencyType::Money, player.money);
    wallet.SetCurrency(CurrencyType::Energy, player.energy);
    wallet.SetCurrency(CurrencyType::Key, player.keys);
    wallet.SetCurrency(CurrencyType::Roses, player.roses);

    auto& chat = ManagersHolder::GetManager<ChatManager>();
    // Delivered before the loop, so that these messages are marked as read as well.
    locations::DeliverMissedPhotos(progress, chat);
    for (const auto& message : chat.GetMessages()) chat.ReadMessage(message.id);
}

}

void StartFrom(Driver& driver, Progress progress) {
    if (progress == Progress::New) return driver.Relaunch();

    const Player player = progress == Progress::Middle ? MiddlePlayer() : LatePlayer();
    // Stopped first, so that the flags are written while no game runs and are there at the next
    // launch.
    driver.Quit();
    StoreFlags(driver.Device().data, player);
    driver.Relaunch();
    // The services are there before the main screen, which must not see the changes being made.
    if (!driver.WaitUntil([] { return ManagersHolder::FindManager<ChatManager>() != nullptr; })) {
        throw DriverError("The game did not start");
    }
    Become(player);
    // Started once more, so that the main screen comes up with the changed state from the
    // beginning.
    driver.Relaunch();
}

void EditSave(Driver& driver, const std::string& type, const std::string& place,
              const std::string& json) {
    using Json = nlohmann::ordered_json;
    driver.Quit();
    DataFolder& folder = driver.Device().data;
    DataStorage storage = SaveFile(folder).Read();
    // Points into `storage`, so the new value set through it is part of what is encoded below.
    SavedObject* object = FindBy(storage.containers, &SavedObject::type, type);
    if (!object) throw DriverError("The save holds no " + type);
    Json tree = object->value.Tree();
    // A lone `/` is replaced because, as a JSON pointer, it would name a member with an empty key
    // and not the whole tree. Members missing along the path are created.
    tree[Json::json_pointer(place == "/" ? "" : place)] = ParseOrderedJson(json);
    object->value = Document(std::move(tree));
    // Written last: an unknown type, a bad path or broken JSON throws before this and leaves the
    // file as it was.
    folder.Write(SaveFile::Name, EncodeSave(storage));
}

}
