// A combat input as the input manager hands it out; the fight names it INPUTACTION. The values
// are stable: recorded input and logs refer to them.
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
