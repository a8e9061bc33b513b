// A combat input as the input manager delivers it to the fighter's handlers. The fight uses the
// kit's enumeration itself (NONE 0, PUNCH 1, KICK 2, JUMP 3, DEFEND 4, WEAPONATTACK 5), so there
// is one list of combat inputs and nothing to convert.
#pragma once

#include "kit/CombatAction.h"

namespace game {

using INPUTACTION = kit::CombatAction;

}  // namespace game
