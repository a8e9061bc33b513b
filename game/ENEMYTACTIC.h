// How an opponent behaves while it is out of attack range; handed out by EnemyManager.
#pragma once

namespace game {

enum class ENEMYTACTIC {
    ENGAGE = 0,
    KEEPCLOSEDISTANCE = 1,
    KEEPMEDIUMDISTANCE = 2,
    KEEPFARDISTANCE = 3,
    STANDSTILL = 4,
};

}  // namespace game
