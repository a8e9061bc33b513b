/*
 * Keeps no copy of its own: each call goes to PlayerPrefs, and a stored negative balance reads as
 * 0.
 */
#include "content/CoinWallet.h"

#include <algorithm>

#include "engine/core/platform/PlayerPrefs.h"

namespace content {

using engine::PlayerPrefs;

int CoinWallet::Balance() { return std::max(0, PlayerPrefs::GetInt(kBalanceKey)); }

void CoinWallet::Add(int coins) {
    if (coins > 0) PlayerPrefs::SetInt(kBalanceKey, Balance() + coins);
}

bool CoinWallet::Owns(const std::string& ownedKey) { return PlayerPrefs::GetInt(ownedKey) == 1; }

bool CoinWallet::Buy(int price, const std::string& ownedKey) {
    if (Owns(ownedKey) || Balance() < price) return false;
    // Both values are set inside one batch, so the price and the ownership are committed together;
    // with 350 coins and a price of 300, 50 remain.
    PlayerPrefs::Batch both;
    PlayerPrefs::SetInt(kBalanceKey, Balance() - price);
    PlayerPrefs::SetInt(ownedKey, 1);
    both.Commit();
    return true;
}

}  // namespace content
