// One-shot guards of the result screens: each screen asks for its interstitial only while its
// flag is true; the pause panel's Restart sets both again. Process-wide.
#pragma once

namespace game {

class GlobalScripts {
public:
    static inline bool checksucccess = true;
    static inline bool checkfail = true;
};

}  // namespace game
