// The configuration of the frozen girls and the photos that warming them earns.
#pragma once

#include "core/records/record.h"

namespace quorral::events::frozen_girls::config {

struct Checkpoint {
    /// The points at which the photo arrives.
    int value = 0;
    int messageId = 0;

    void Describe(RecordFields& fields) { fields.Add("value", value).Add("messageId", messageId); }
};

struct Girl {
    int id = 0;
    /// The full scale of her thermometer.
    int maxPoints = 0;
    std::vector<Checkpoint> photos;

    void Describe(RecordFields& fields) {
        fields.Add("id", id).Add("maxPoints", maxPoints).Add("photos", photos);
    }
};

struct Girls {
    static constexpr auto Key = "FrozenGirls";

    /// The chat that receives the photos.
    int chatId = 0;
    /// The dice board counts on the ids 1 and 2.
    std::vector<Girl> girls;

    void Describe(RecordFields& fields) { fields.Add("chatId", chatId).Add("girls", girls); }
};

}
