// The ad set-up of the main menu, the level start and the gameplay screens: which interstitial
// placement and which banner each asks for when it opens, and the banner asked for again when a
// house ad is closed (the mediation manager's cross-button event).
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace menus {

// Keeps its cross-button handler subscribed while enabled.
class CrossButtonListener : public engine::MonoBehaviour {
public:
    void OnDisable() override;
    virtual void OnCrossBtn_loadBanner() = 0;

protected:
    void subscribe();

private:
    std::uint64_t subscription_ = 0;
};

class MainMenuPrefab : public CrossButtonListener {
public:
    // True until the main menu, a level start or a gameplay screen has opened once in this run.
    static inline bool mainmenufirst = true;

    void Start() override;
    void OnCrossBtn_loadBanner() override;
};

}  // namespace menus
