// A combat input as the input manager delivers it to the fighter's handlers.
#pragma once

namespace game {

enum class INPUTACTION {
    NONE = 0,
    PUNCH = 1,
    KICK = 2,
    JUMP = 3,
    DEFEND = 4,
    WEAPONATTACK = 5,
};

}  // namespace game
