// What happens to the fighters, as it happens: a hit taken, a blocked hit, a knock-down, a
// stand-up, a death. Both sides raise them; the frame trace and other readers of a fight listen.
// `by` is the attacker (null when unknown); `damage` the hit points the hit takes off; `move` the
// attack of a hit or a block (null for the other events), valid while the event is handled.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/HandlerList.h"
#include "game/DamageObject.h"

namespace game {

enum class FightEventKind { Hit, Block, KnockDown, StandUp, Death };

struct FightEvent {
    FightEventKind kind;
    engine::GameObject* who;
    engine::GameObject* by;
    int damage;
    const DamageObject* move = nullptr;
};

struct FightEvents {
    static inline engine::HandlerList<const FightEvent&> onFightEvent;

    static void Raise(FightEventKind kind, engine::GameObject* who, engine::GameObject* by = nullptr, int damage = 0,
                      const DamageObject* move = nullptr) {
        onFightEvent.Invoke(FightEvent{kind, who, by, damage, move});
    }
    // The hit points a hit of `damage` takes off a fighter that has `currentHp` (none while
    // invulnerable or already at 0).
    static int DamageTaken(int damage, int currentHp, bool invulnerable) {
        if (invulnerable || currentHp <= 0 || damage <= 0) return 0;
        return damage < currentHp ? damage : currentHp;
    }
};

}  // namespace game
