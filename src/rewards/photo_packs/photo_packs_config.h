// The configuration of the weekly photo packs.
#pragma once

#include "core/wallet/wallet.h"

namespace quorral::rewards::photo_packs::config {

struct Reward {
    CurrencyType rewardType = CurrencyType::Money;
    int amount = 0;

    void Describe(RecordFields& fields) {
        fields.Add("rewardType", rewardType).Add("amount", amount);
    }
};

struct Card {
    std::vector<Reward> rewards;

    void Describe(RecordFields& fields) { fields.Add("rewards", rewards); }
};

struct PhotoPack {
    std::string id;
    /// The name of its window.
    std::string instance;
    bool enabled = false;
    /// It can start from noon of this day.
    DayOfWeek startDay = DayOfWeek::Sunday;
    /// In days: both how long it can start and how long it runs.
    int duration = 0;
    std::vector<Card> cards;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("instance", instance).Add("enabled", enabled);
        fields.Add("startDay", startDay).Add("duration", duration).Add("cards", cards);
    }
};

struct PhotoPacks {
    static constexpr auto Key = "PhotoPacks";

    std::vector<PhotoPack> packs;

    void Describe(RecordFields& fields) { fields.Add("packs", packs); }
};

}
