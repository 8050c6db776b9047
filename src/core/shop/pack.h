// One-off offers, and when each may be shown.
#pragma once

#include "core/records/record.h"

namespace quorral::inline core {

class Pack {
public:
    static constexpr auto SavedName = "Pack";

    virtual ~Pack() = default;

    const std::string& PackId() const { return _packId; }
    /// How long the offer runs once it is made.
    TimeSpan Duration() const { return _duration; }

    virtual bool IsCompleted() const { return _completed; }
    virtual bool IsAvailable() = 0;
    virtual TimeSpan TimeLeft() const = 0;
    virtual void SetCompleted(bool completed) { _completed = completed; }
    /// Does nothing to a pack that is already available or completed.
    virtual void SetAvailable(bool available) = 0;

    virtual std::string_view SavedType() const = 0;
    static std::unique_ptr<Pack> Create(std::string_view savedType);
    void Describe(RecordFields& fields);

protected:
    Pack(std::string packId, TimeSpan duration) : _packId(std::move(packId)), _duration(duration) {}

    bool _completed = false;
    bool _available = false;
    DateTime _endDate;

private:
    std::string _packId;
    TimeSpan _duration;
};

/// Offered when the player first runs out of energy, and from then on until it is taken.
class StarterPack : public Pack {
public:
    static constexpr auto Id = "starterPack";

    explicit StarterPack(std::string packId = Id, TimeSpan duration = {})
        : Pack(std::move(packId), duration) {}

    bool IsAvailable() override { return _available && !_completed; }
    TimeSpan TimeLeft() const override { return TimeSpan::MaxValue(); }
    void SetAvailable(bool available) override;
    std::string_view SavedType() const override { return "StarterPack"; }
};

/// Offered in the tournament's last days. Its time counts from the midnight before it was made.
class WinterTournamentPack : public Pack {
public:
    static constexpr auto Id = "winterTournamentPack";

    explicit WinterTournamentPack(std::string packId = Id,
                                  TimeSpan duration = TimeSpan::FromDays(2))
        : Pack(std::move(packId), duration) {}

    /// An offer that has run out stays off until it is made again.
    bool IsAvailable() override;
    TimeSpan TimeLeft() const override { return _endDate - DateTime::Now(); }
    void SetAvailable(bool available) override;
    std::string_view SavedType() const override { return "WinterTournamentPack"; }
};

}
