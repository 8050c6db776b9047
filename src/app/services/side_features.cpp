/*
 * Builds the bets, the shop packs, the secret room and the further reward features, after the main
 * loop and before the events. Most of them get their configuration and their saved progress, or a
 * default-constructed value where no save may be used.
 */
#include "app/services/build_steps.h"
#include "bets/bets_manager.h"
#include "core/ads/video_reward_manager.h"
#include "core/shop/packs_manager.h"
#include "rewards/calendar/calendar_manager.h"
#include "rewards/photo_packs/photo_pack_manager.h"
#include "rewards/puzzles/puzzle_manager.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "secret_room/secret_room_locker.h"
#include "slot_machine/tournament/tournament_manager.h"

namespace quorral::app::services {
namespace {

constexpr int SecretRoomKeysAmount = 100;

}

void BuildSideFeatures() {
    using namespace rewards;
    using namespace secret_room;
    using namespace slot_machine;
    // AddComponent passes these to Initialize and registers the component only afterwards, so one
    // whose Initialize throws is never registered. The argument order is that of each Initialize:
    // here the saved bets come before the configuration, in the calendar after it.
    AddComponent<bets::BetsManager>(SavedOrNew<bets::BetsManager::Bets>(),
                                    Config<bets::config::Bets>(), Config<bets::config::Girls>(),
                                    Config<bets::config::Teams>());
    AddComponent<PacksManager>(SavedOrNew<PacksManager::Packs>());
    // Takes only the amount, with neither configuration nor saved state passed in.
    AddObject<SecretRoomLocker>(SecretRoomKeysAmount);
    AddObject<puzzles::PuzzleManager>(Config<puzzles::config::PuzzleCollection>(),
                                      SavedOrNew<std::vector<puzzles::PuzzleProgress>>());
    AddComponent<calendar::CalendarManager>(
        Config<calendar::config::Calendar>(),
        SavedOrNew<calendar::CalendarManager::CalendarSaveContainer>());
    AddObject<VideoRewardManager>();
    AddComponent<CoachesBonusManager>(Config<secret_room::config::CoachesRoom>(),
                                      SavedOrNew<CoachesBonusManager::CoachesBonusData>());
    // Gets the optional itself instead of a default value, so that the manager can tell a missing
    // tournament from a saved one.
    AddComponent<tournament::TournamentManager>(Saved<tournament::TournamentData>(),
                                                Config<tournament::config::Tournament>());
    AddComponent<photo_packs::PhotoPackManager>(
        Config<photo_packs::config::PhotoPacks>(),
        SavedOrNew<std::vector<photo_packs::PackProgress>>());
}

}
