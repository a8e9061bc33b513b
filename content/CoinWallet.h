// The player's coins, kept across runs under "RingsideCoins": rewarded videos add to it and the
// menu's shop spends it. "TotalEarning" stays what it is (the videos' running total).
#pragma once

#include <string>

namespace content {

struct CoinWallet {
    static constexpr const char* kBalanceKey = "RingsideCoins";
    static int Balance();
    static void Add(int coins);
    // Takes `price` and stores `ownedKey` = 1 in one write; false (nothing changed) when the
    // balance is short or the item is owned already.
    static bool Buy(int price, const std::string& ownedKey);
    static bool Owns(const std::string& ownedKey);
};

}  // namespace content
