// A combat input as the input manager hands it out. The values equal the game's INPUTACTION
// (NONE 0, PUNCH 1, KICK 2, JUMP 3, DEFEND 4, WEAPONATTACK 5), so the fight code converts with a
// static_cast; the kit cannot name the game's type itself.
#pragma once

namespace kit {

enum class CombatAction {
    NONE = 0,
    PUNCH = 1,
    KICK = 2,
    JUMP = 3,
    DEFEND = 4,
    WEAPONATTACK = 5,
};

}  // namespace kit
