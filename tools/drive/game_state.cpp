/*
 * Fills the GameState that Driver::State answers, from whichever managers exist at that moment. A
 * missing wallet gives an empty map, and a missing location or tutorial manager leaves its fields
 * unset. Looking changes nothing in the wallets, because the amounts are read from copies.
 */
#include "core/tutorial/tutorial_manager.h"
#include "drive/driver.h"
#include "events/frozen_girls/frozen_girls_event_wallet.h"
#include "locations/progress/location_controller.h"

namespace quorral::drive {
namespace {

template <class Currency>
std::map<std::string, BigInt> AmountsOf(const IWallet<Currency>& wallet) {
    std::map<std::string, BigInt> amounts;
    // Counts up from 0 until a value has no name, so the currencies must be numbered without gaps;
    // those after a gap would be left out.
    for (int value = 0; !EnumName(Currency{value}).empty(); ++value) {
        amounts.emplace(EnumName(Currency{value}), wallet.GetCurrency(Currency{value}));
    }
    return amounts;
}

template <class AnyWallet>
std::map<std::string, BigInt> AmountsIn() {
    const auto* wallet = ManagersHolder::FindManager<AnyWallet>();
    if (!wallet) return {};
    // From a copy, because reading a currency adds it to the wallet and so to the save.
    return AmountsOf(AnyWallet(*wallet));
}

}

GameState Driver::State() const {
    GameState state;
    if (!IsRunning()) return state;
    state.wallet = AmountsIn<QuorralWallet>();
    state.eventWallet = AmountsIn<events::frozen_girls::FrozenGirlsEventWallet>();
    if (const auto* progress = ManagersHolder::FindManager<locations::LocationController>()) {
        state.location = progress->CurrentLocationId();
        state.maxLocation = progress->MaxLocationId();
    }
    if (const auto* tutorials = ManagersHolder::FindManager<TutorialManager>()) {
        for (const char* id : tutorial::AllIds) {
            const TutorialContainer* tutorial = tutorials->GetTutorial(id);
            // A tutorial that is not found is entered as none, just like a completed one.
            const bool running = tutorial && !tutorial->Completed();
            state.tutorials[id] = running ? std::optional(tutorial->StepId()) : std::nullopt;
        }
    }
    return state;
}

}
