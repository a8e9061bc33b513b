// The health offer of the fight: when the player's fighter is about to fall in the deciding round
// (a fall that would lose the fight), the fall is held and the game dialogs' health offer
// (Dia_GetHealth) comes up, once per fight, with the game stopped behind it. A watched video
// refills the fighter and the round goes on; declining lets the fall go on to the fight's loss.
// A scene without the offer panel (or a fight that already had its offer) falls as before.
#pragma once

#include "engine/core/Object.h"
#include "kit/HealthSystem.h"

namespace game {

class HealthOffer {
public:
    // Installs the fall hook of the fighters' hit points (once per process is enough).
    static void Install();
    // A player who always says no, answering the moment the offer would open: nothing comes up
    // and the fall goes on in the same frame (the autopilots, whose fights must keep their course).
    static inline bool declinedAtOnce = false;

    // True while a fall is held behind the offer.
    static bool Open();
    // The rewarded video was watched: full health, the offer closes, the round goes on.
    static void Rewarded();
    // The player said no: the offer closes and the fall goes on.
    static void Decline();

    // The hook itself: decides for a fighter about to fall.
    static bool HoldsFall(kit::HealthSystem& fighter);

private:
    static void close();
    static inline engine::Ref<kit::HealthSystem> held;
};

}  // namespace game
