// The flag the fight's dialogs share with the timed level's mission start: set while one of the
// game dialogs is up (so the back key does not open the paused dialog over it), cleared by their
// resume button and by the commercial break. It keeps its value across scene loads.
#pragma once

namespace game {

struct DialogState {
    static inline bool dialogUp = false;
};

}  // namespace game
