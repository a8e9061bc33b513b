// The class-level flags of the second flow's mission-start component that the fight's dialogs
// share: `again` is set while one of the game dialogs is up (so the back key does not open the
// paused dialog over it) and cleared by their resume button and by the commercial break.
#pragma once

namespace game {

class startmission {
public:
    static inline bool again = false;
    static inline bool isMissionStarted = false;
};

}  // namespace game
