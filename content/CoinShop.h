// The main menu's coins: the balance, the rewarded-video button (+100 coins a video) and the one
// thing coins buy, gold gloves for the player's fighter (worn in every fight once bought).
#pragma once

#include "engine/core/GameObject.h"

namespace content {

struct CoinShop {
    static constexpr int kGoldGlovesPrice = 300;
    static constexpr const char* kGoldGlovesKey = "RingsideGoldGloves";

    // Adds the shop to the menu's canvas (1280 x 720 layout, bottom-left origin).
    static void AddTo(engine::GameObject* canvas);
    // Gilds the gloves of the player's fighter when the player owns them.
    static void DressFighter(engine::GameObject& fighter);
};

}  // namespace content
