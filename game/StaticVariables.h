// Process-wide switches read by the menus: menu sounds and the chosen level of the timed mode.
#pragma once

namespace game {

class StaticVariables {
public:
    static inline bool soundsEnabled = true;
    static inline int MaxLevels = 0;
};

}  // namespace game
