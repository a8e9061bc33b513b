// A fighter's facing along the fight line. The value takes part in arithmetic: a fighter facing d
// looks along world forward * -d and attacks along world right * d.
#pragma once

namespace game {

enum class DIRECTION : int {
    Left = 1,
    Right = -1,
    Up = 2,
    Down = -2,
};

constexpr int ToInt(DIRECTION d) { return static_cast<int>(d); }

}  // namespace game
