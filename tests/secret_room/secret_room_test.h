// The fixture of the secret room's flow tests: a player who holds its keys.
#pragma once

#include "core/windows/windows_manager.h"
#include "engine/base/random.h"
#include "secret_room/coaches/coaches_bonus_manager.h"
#include "support/main_screen_test.h"

namespace quorral::secret_room {

class SecretRoomTest : public MainScreenTest {
protected:
    static constexpr int Purse = 500'000;

    void SetUp() override {
        MainScreenTest::SetUp();
        Set(CurrencyType::Key, 100);
        Set(CurrencyType::Money, Purse);
        Set(CurrencyType::Snacks, 0);
    }

    static void Set(CurrencyType currency, int amount) {
        Get<QuorralWallet>().SetCurrency(currency, amount);
    }
    static int Money() { return Amount(CurrencyType::Money); }
    static CoachesBonusManager& Bonuses() { return Get<CoachesBonusManager>(); }
    static CoachManager& Coach(int index) { return Bonuses().GetCoach(index); }
    static void RaiseTo(int index, int level) {
        while (Coach(index).Level() < level) Coach(index).UpgradeLevel();
    }
    /// Makes the next roll from 0 to 99 come out so.
    static void RigRoll(int roll) {
        std::uint64_t seed = 0;
        while (RandomGenerator(seed).Range(0, 100) != roll) ++seed;
        Random() = RandomGenerator(seed);
    }

    void EnterRoom() { Tap("secretRoom", 1); }
    bool Reaches(const std::string& target) {
        return game.WaitUntil([&] { return game.HasTarget(target); }, 10);
    }
    std::string TextOf(const std::string& target) { return game.FindTarget(target).value().text; }
    /// Taps on the same spot in consecutive frames.
    void TapTwice(const std::string& target) {
        ASSERT_TRUE(Reaches(target)) << target;
        const Vec2 pixel = game.FindTarget(target)->pixel;
        game.Tap(pixel);
        game.Tap(pixel);
    }
    /// Closes the windows that tell of a lack of coins.
    void DismissShortage() {
        ASSERT_TRUE(game.HasWindow("NoMoneyWindow"));
        Tap("NoMoneyWindow/frame/close", 1);
        if (game.HasWindow("WatchAdsRewardMoneyWindow"))
            Tap("WatchAdsRewardMoneyWindow/frame/close", 1);
    }
};

}
