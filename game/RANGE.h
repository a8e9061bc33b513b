// The distance band an opponent measures to the player's fighter each frame.
#pragma once

namespace game {

enum class RANGE {
    ATTACKRANGE = 0,
    CLOSERANGE = 1,
    MIDRANGE = 2,
    FARRANGE = 3,
};

}  // namespace game
