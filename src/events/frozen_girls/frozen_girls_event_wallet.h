// The currencies of the frozen-girls event.
#pragma once

#include "core/wallet/wallet.h"

namespace quorral::events::frozen_girls {

enum class FrozenGirlsEventCurrencyType { Hairdryer, Dice };

/// Its changes ask for no save: they go out with the next one.
class FrozenGirlsEventWallet : public Wallet<FrozenGirlsEventCurrencyType> {
public:
    static constexpr auto SavedName = "FrozenGirlsEventWallet";

    SavedObject GetInstance() const override { return SavedObject::Of(*this); }
};

}
