/*
 * Builds the wallet and the energy, roses and ad managers, as the first of the build steps. The
 * wallet and the energy come from the save only once the main tutorial is completed.
 */
#include "app/services/build_steps.h"
#include "core/ads/ads_reward_manager.h"
#include "core/energy/energy_manager.h"
#include "events/dates/roses_manager.h"

namespace quorral::app::services {
namespace {

constexpr int DefaultMoneyAmount = 410000;
constexpr int DefaultEnergyAmount = 25;
constexpr int DefaultJackpotAmount = 0;
constexpr int DefaultRosesAmount = 8;

QuorralWallet NewWallet() {
    QuorralWallet wallet;
    wallet.SetCurrency(CurrencyType::Money, DefaultMoneyAmount);
    wallet.SetCurrency(CurrencyType::Energy, DefaultEnergyAmount);
    wallet.SetCurrency(CurrencyType::Jackpot, DefaultJackpotAmount);
    wallet.SetCurrency(CurrencyType::Roses, DefaultRosesAmount);
    return wallet;
}

}

void BuildCurrencies() {
    using namespace events;
    // A saved wallet is taken whole; the default amounts are not merged into it.
    AddObject<QuorralWallet>(Saved<QuorralWallet>().value_or(NewWallet()));
    AddComponent<EnergyManager>(Saved<EnergyManager::EnergyContainer>());
    // Read past Saved(), so the roses' container is used even while the main tutorial is
    // unfinished.
    AddComponent<dates::RosesManager>(
        SaveSystem().GetDataSaveContainer<dates::RosesManager::RosesContainer>());
    AddComponent<AdsEnergyManager>();
    AddComponent<AdsCoinsManager>();
}

}
