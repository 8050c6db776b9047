// Keeps the secret room closed until the player holds enough keys. Keys are never spent.
#pragma once

#include "core/wallet/wallet.h"

namespace quorral::secret_room {

class SecretRoomLocker : public Manager {
public:
    explicit SecretRoomLocker(int requiredKeysAmount) : _requiredKeysAmount(requiredKeysAmount) {}

    int RequiredKeysAmount() const { return _requiredKeysAmount; }
    BigInt CurrentKeysAmount() const { return _wallet->GetCurrency(CurrencyType::Key); }
    bool Unlocked() const { return CurrentKeysAmount() >= _requiredKeysAmount; }

private:
    int _requiredKeysAmount;
    ManagerReference<QuorralWallet> _wallet;
};

}
