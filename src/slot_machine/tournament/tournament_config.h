// The configuration of the tournament and its place rewards.
#pragma once

#include "core/records/record.h"

namespace quorral::slot_machine::tournament {

enum class RewardType { Coins, Energy, Photo };

namespace config {

struct Reward {
    RewardType type = RewardType::Coins;
    int amount = 0;
    /// For photos: a chat and its first messages, in the chat's own order.
    int chatId = 0;
    std::vector<int> messages;

    void Describe(RecordFields& fields) {
        fields.Add("type", type).Add("amount", amount);
        fields.Add("chatId", chatId).Add("messages", messages);
    }
};

struct PlaceReward {
    /// From 1.
    int place = 0;
    std::vector<Reward> rewards;

    void Describe(RecordFields& fields) { fields.Add("place", place).Add("rewards", rewards); }
};

struct Tournament {
    static constexpr auto Key = "Tournament";

    int daysDuration = 0;
    /// Not used: each player's tournament starts with their game.
    DateTime startDate;
    DateTime endDate;
    std::string defaultAvatar;
    /// Must not be empty.
    std::vector<std::string> avatars;
    /// Every nickname, with {0} for five digits. It is not a term.
    std::string defaultNicknameKey;
    /// Not used.
    std::vector<std::string> nicknames;
    /// In the order of the places.
    std::vector<PlaceReward> rewards;

    void Describe(RecordFields& fields) {
        fields.Add("daysDuration", daysDuration).Add("startDate", startDate);
        fields.Add("endDate", endDate).Add("defaultAvatar", defaultAvatar).Add("avatars", avatars);
        fields.Add("defaultNicknameKey", defaultNicknameKey).Add("nicknames", nicknames);
        fields.Add("rewards", rewards);
    }
};

}
}
