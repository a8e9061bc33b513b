// Where the opponent spawn point announces a new opponent: the HUD's round keeper implements
// OppName and registers itself in `instance` when it wakes. Until a HUD does, no name is shown.
#pragma once

namespace game {

class OpponentNameDisplay {
public:
    static inline OpponentNameDisplay* instance = nullptr;

    virtual ~OpponentNameDisplay() {
        if (instance == this) instance = nullptr;
    }
    // Shows the name of the opponent the spawn point created in this scene.
    virtual void OppName() = 0;
};

}  // namespace game
