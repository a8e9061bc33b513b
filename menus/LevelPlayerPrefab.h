// The ad set-up of a screen that begins a level: the "gp" interstitial.
#pragma once

#include "menus/MainMenuPrefab.h"

namespace menus {

class LevelPlayerPrefab : public CrossButtonListener {
public:
    void Start() override;
    void OnCrossBtn_loadBanner() override;
};

}  // namespace menus
