/*
 * Recreates packs from their saved type names and decides when each offer goes on or off.
 */
#include "core/shop/pack.h"

namespace quorral::inline core {

// Answers null for a name it does not know, which the caller must expect.
std::unique_ptr<Pack> Pack::Create(std::string_view savedType) {
    if (savedType == StarterPack().SavedType()) return std::make_unique<StarterPack>();
    if (savedType == WinterTournamentPack().SavedType()) {
        return std::make_unique<WinterTournamentPack>();
    }
    return nullptr;
}

void Pack::Describe(RecordFields& fields) {
    fields.Add("PackId", _packId).Add("TimeSpan", _duration);
    fields.Add("_completed", _completed).Add("_available", _available).Add("_endDate", _endDate);
}

void StarterPack::SetAvailable(bool available) {
    if (!_completed && !_available) _available = available;
}

bool WinterTournamentPack::IsAvailable() {
    _available = _available && !_completed && TimeLeft() > TimeSpan::Zero();
    return _available;
}

void WinterTournamentPack::SetAvailable(bool available) {
    if (_completed || _available || TimeLeft() > TimeSpan::Zero()) return;
    _available = available;
    // Made at 15:00 on the 10th with two days to run, it ends as the 12th begins, 33 hours later.
    _endDate = DateTime::Today() + Duration();
}

}
