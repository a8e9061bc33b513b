// The player's graphics quality level and sound setting for the whole run: the splash fills it
// from preferences, level selection changes and stores it.
#pragma once

#include <cstdint>

namespace menus {

class Singleton_Cls {
public:
    // Made on first use and kept for the process.
    static Singleton_Cls& Instance();

    std::int32_t quality_Integer = 0;
    // 0 = sound on, 1 = sound off.
    std::int32_t Sound_Mode = 0;
};

}  // namespace menus
